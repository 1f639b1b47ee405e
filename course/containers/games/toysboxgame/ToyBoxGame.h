#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/Game.h"
#include "course/containers/games/toysboxgame/MagnifyingGlass.h"
#include "course/containers/games/toysboxgame/Toy.h"
#include "course/containers/games/toysboxgame/misc/ToyBoxRoundProps.h"
#include "course/containers/games/toysboxgame/misc/ToyType.h"
#include "course/display/components/buttons/SoundButton.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// The toy-box game: a box of overlapping toys and, each round, a sound that some of them
// answer. A single tap sends the magnifying glass over a toy; a double tap picks it. A right
// toy rises with a green glow, says its word, sparkles and fades away; once the round's toys
// are found the next round's sound plays, and after the last round the well-done screen shows.
class ToyBoxGame : public platform::Classed<ToyBoxGame, Game> {
 public:
  ToyBoxGame();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties, "toysDepth" and "roundsProps".
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The stacking order of the toys, the first entry on top; each entry a ToyType by value or
  // by name.
  void setToysDepth(const nlohmann::json& types);
  // The rounds, played in the order given.
  void setRoundsProps(const nlohmann::json& rounds);
  // Every sound but the music stops; every tween and delayed call of the program stops; the
  // glass goes away, every toy comes back to its place and fades in again, and the first
  // round starts again.
  void reset() override;
  // A refresh while the round's sound or a found toy's word is being said says it again, so
  // that the round goes on, the toys found staying found; otherwise, and under the instruction
  // card or the well-done screen, it does nothing.
  void refresh() override;
  // Stops every tween and delayed call of the program, then every sound, the music too.
  void destroy() override;

 protected:
  void initWithComponents() override;
  // Starts the music, fades the toys in one after another and starts the first round.
  void initGame() override;

 private:
  // Raises the toys that toysDepth names, its first entry on top, and then the box's front (the
  // first plain drawing among the children) above them all.
  void arrangeToys();
  void startGame();
  void startRound();
  void roundSoundEnded();
  void soundButtonClicked(platform::Event& event);
  void toyClicked(platform::Event& event);
  void toyDoubleClicked(platform::Event& event);
  void focusEnded(platform::Event& event);
  // Says the found toy's word; its end lets the toy sparkle.
  void sayToy();
  void wordSaid();
  // The found toy fades out; the round goes on, or the next one starts, or the game ends.
  void findEnded();
  void activateAll();
  void deactivateAll();
  const ToyBoxRoundProps* round() const;

  std::vector<const ToyType*> _toysDepth;
  std::vector<ToyBoxRoundProps> _roundsProps;
  std::vector<std::shared_ptr<Toy>> toys;
  std::shared_ptr<SoundButton> soundButton;
  std::shared_ptr<Toy> selectedToy;
  std::shared_ptr<MagnifyingGlass> magnifyingGlass;
  int roundNo = 0;
  int roundToysFound = 0;
  // The sound whose natural end the game waits for.
  enum class Wait { kNothing, kRoundSound, kToyWord };
  Wait waitingOn_ = Wait::kNothing;
};

}  // namespace tiravo
