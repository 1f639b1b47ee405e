#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/Game.h"
#include "course/containers/games/mazegame/MazeLabel.h"
#include "course/containers/games/mazegame/MazePlayer.h"
#include "course/containers/games/mazegame/interfaces/INode.h"
#include "course/containers/games/mazegame/misc/CustomNodeProps.h"
#include "course/containers/games/mazegame/misc/MazePicture.h"
#include "course/display/components/buttons/SoundButton.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The maze game: each round the learner hears a word and taps the label with its picture; the
// player then walks the maze to that label's node, the label celebrates with flowers and is
// faded out of play. One round per label, in an order drawn anew at every start, like the
// pictures on the labels.
//
// Parts: the nodes (Node and CustomNode, node 0 being the start), the labels, the player and
// the sound button that repeats the word. Props: `labelsPictures` (a MazePicture per label),
// `labelsNodes` (per label, the index of its node) and `customNodesProps` (per custom node, its
// neighbours).
class MazeGame : public platform::Classed<MazeGame, Game> {
 public:
  MazeGame();

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Each by value or by constant name (see MazePicture::fromJson).
  void setLabelsPictures(const nlohmann::json& pictures);
  void setLabelsNodes(std::vector<int> nodes);
  void setCustomNodesProps(std::vector<CustomNodeProps> props);

  // Every label back in play, newly dealt pictures and order, the player back at node 0.
  void reset() override;
  // A refresh while the round waits for its label says the word again; while the player walks,
  // and under the instruction card or the well-done screen, it does nothing.
  void refresh() override;
  // Stops every tween and delayed call of the program, drops the parts and props, then the
  // game's destroy.
  void destroy() override;

 protected:
  void initWithComponents() override;
  void initGame() override;

 private:
  // Deals the pictures, draws the order of the words and starts round 1 from node 0.
  void startGame();
  void startRound();
  void playWord();
  void soundButtonClicked(platform::Event& event);
  void labelClicked(platform::Event& event);
  void playerArrived(platform::Event& event);
  void endRound();
  void setLabelsActive(bool active);
  // The number of rounds: one per label that has a picture.
  std::size_t roundCount() const;

  std::shared_ptr<MazePlayer> player;
  std::vector<std::shared_ptr<INode>> nodes;
  std::vector<std::shared_ptr<MazeLabel>> labels;
  std::shared_ptr<SoundButton> soundButton;
  std::size_t labelFoundIndex = 0;
  std::size_t roundNo = 0;
  std::vector<const MazePicture*> _labelsPictures;
  std::vector<int> _labelsNodes;
  std::vector<CustomNodeProps> _customNodesProps;
};

}  // namespace tiravo
