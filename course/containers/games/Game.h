#pragma once

#include <memory>
#include <string>

#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// The cycle every game runs: an instruction card the learner taps away, the game's background
// music, the rounds the deriving game plays, a well-done screen with a cheer, and a fresh start
// from round 1 when the learner taps that screen. Only games that derive from it are made.
//
// A deriving game sets `backgroundMusic` in its constructor; finds and wires its parts in
// initWithComponents, labels the card (labelInfo) and calls showInfo last; starts its rounds in
// initGame after the base's; calls finalizeGame after the last round; and in reset and destroy
// also stops every tween and delayed call of the program.
class Game : public platform::Classed<Game, vellin::ControllerWithPH> {
 public:
  // Makes the well-done screen and the instruction card from the library.
  Game();

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The content's instruction text; missing or empty, the game's own default is shown.
  void setCustomInfoText(const std::string& text);
  // Stops every sound but the background music, the audio player's too.
  virtual void reset();
  // Stops every sound, the music included, destroys the well-done screen, then empties the
  // game.
  void destroy() override;

 protected:
  // Labels the card with the content's text, or with `defaultText` when the content gave none.
  void labelInfo(const std::string& defaultText);
  // Puts the card on top of the game at its origin and flips it in; the game starts once the
  // learner has tapped it away.
  void showInfo();
  // The card has flipped out: it is taken away for good and the game starts.
  void hideInfo(platform::Event& event);
  // Starts the background music: global, looping, without stopping other sounds; music that
  // plays already goes on.
  virtual void initGame();
  // Puts the well-done screen on top of the game at its origin and cheers (every other sound
  // but the music stops).
  void finalizeGame();
  // Takes the well-done screen away and starts over.
  void wellDoneClicked(platform::Event& event);
  // Neither the instruction card nor the well-done screen is up: the learner is playing.
  bool inPlay() const { return !infoButton && wellDone->parent() != this; }

  std::shared_ptr<WellDone> wellDone;
  // Null once the learner has tapped the card away.
  std::shared_ptr<InfoButton> infoButton;
  // The music's file name, a global sound.
  std::string backgroundMusic;
  std::string _customInfoText;
};

}  // namespace tiravo
