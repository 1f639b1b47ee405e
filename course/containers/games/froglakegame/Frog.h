#pragma once

#include "course/containers/games/froglakegame/misc/FrogState.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// The frog of the frog lake: a button with one frame per FrogState. Catching or missing, it
// stops taking taps, croaks its sound and plays its state's animation (the frame's first
// child clip), then sits back in its default state; the game decides when it takes taps again.
class Frog : public platform::Classed<Frog, vellin::SimpleButton> {
 public:
  // "eatFly.mp3" and "failPad.mp3", sounds of the game's own movie.
  static constexpr const char* kCorrectSound = "eatFly.mp3";
  static constexpr const char* kWrongSound = "failPad.mp3";

  static const platform::ClassInfo& staticClassInfo();

  // Shows the state's frame; the state it has already changes nothing.
  void setState(const FrogState& state);
  // Null until the frog first reaches the stage.
  const FrogState* state() const { return _state; }
  // Empties the frog, then stops every tween and delayed call of the program.
  void destroy() override;

 protected:
  // Sits in the default state.
  void initWithStage() override;

 private:
  // Plays the state's sound and goes back to the default state once its animation is over.
  void react(const char* sound);
  void backToDefault();

  const FrogState* _state = nullptr;
};

}  // namespace tiravo
