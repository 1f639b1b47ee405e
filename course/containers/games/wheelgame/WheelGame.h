#pragma once

#include <memory>

#include "course/containers/games/Game.h"
#include "course/containers/games/wheelgame/DogJuggler.h"
#include "course/containers/games/wheelgame/Iguana.h"
#include "course/containers/games/wheelgame/Wheel.h"
#include "course/display/components/buttons/SoundButton.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"

namespace tiravo {

// The wheel game: each round a word is spoken and the iguana drops its first letter, and the
// learner taps the word's picture on the turning wheel. A found picture celebrates and shrinks
// away, the letter jumps, and 2 s later the next round begins; the dog juggles while a round is
// open. One round per picture, in a random order independent of the labels' arrangement.
//
// Its parts are its first direct children of each type: a Wheel, an Iguana, a DogJuggler and a
// SoundButton (which replays the word). While the game exists, animating clips may play at the
// same time, so that the dog and the iguana move together.
class WheelGame : public platform::Classed<WheelGame, Game> {
 public:
  WheelGame();

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // One picture per label of the wheel; each is one round.
  void setWheelPictures(WheelPictures pictures);
  // The base's, then every tween and delayed call stops, the wheel deals anew, the iguana
  // hides its letter, and the rounds start again in a new order.
  void reset() override;
  // A refresh while the round waits for its picture says the word again; otherwise, and under
  // the instruction card or the well-done screen, it does nothing.
  void refresh() override;
  // Every tween and delayed call stops, animating clips play one at a time again, then the
  // base's.
  void destroy() override;

 protected:
  // Finds and wires the parts, deals the pictures and shows the instruction card. A game that
  // lacks a part or its pictures says so in the log and never starts.
  void initWithComponents() override;
  // The base's (music), then the rounds in a new order from the first.
  void initGame() override;

 private:
  void startRound();
  void labelFound(platform::Event& event);
  void finishRound();
  void soundButtonClicked(platform::Event& event);
  // The round's word, the movie's own, stopping every other sound but the music.
  void playSound();
  void enableInteraction();
  void disableInteraction();

  std::shared_ptr<DogJuggler> dog;
  std::shared_ptr<Iguana> iguana;
  std::shared_ptr<Wheel> wheel;
  std::shared_ptr<SoundButton> soundButton;
  std::shared_ptr<WheelPictures> _wheelPictures = std::make_shared<WheelPictures>();
  std::size_t roundNo = 0;
};

}  // namespace tiravo
