#pragma once

#include <memory>
#include <string>

#include "course/containers/games/GamesAnimation.h"
#include "platform/display/Classed.h"
#include "platform/display/Geometry.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

// A picture piece of the puzzle-match game, drawn by the content placed in it. A tap sends
// "btnClicked" and, unless the piece is matched, toggles its selection (a green glow) and sends
// "updated" with a JSON record {"selected": the new state}. It makes its own stars to sparkle
// with once it is matched.
class PuzzlePiece : public platform::Classed<PuzzlePiece, vellin::ButtonWithContent> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Glows green; nothing when selected already.
  void select();
  // Stops glowing; nothing when not selected.
  void deselect();
  bool selected() const { return isSelected; }
  // Says the piece's word, a sound of the game's own movie.
  void playSound();
  // Starts the stars with their jingle (they hide again 1.5 s later), or stops them.
  void handleStars(bool on);
  // Where the piece stood when it reached the stage, then the position last given to it.
  platform::Point position() const { return _position; }
  // Stores the point and moves the piece there at once.
  void setPosition(platform::Point position);
  void setSound(const std::string& sound);
  // Deselected, not matched, stars stopped.
  void reset();

  bool isMatched = false;

 protected:
  void initWithStage() override;
  // Adds the stars on top of the piece's content.
  void initWithComponents() override;
  void mouseClick(platform::Event& event) override;

 private:
  bool isSelected = false;
  platform::Point _position;
  std::string _sound;
  std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace tiravo
