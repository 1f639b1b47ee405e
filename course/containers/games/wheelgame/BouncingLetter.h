#pragma once

#include "course/containers/games/wheelgame/misc/LetterType.h"
#include "platform/base/Callback.h"
#include "platform/display/Classed.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// The letter the wheel game's iguana drops: one frame per LetterType, with a white glow. It
// falls from above onto its home position with a bounce, and jumps up and lands again when its
// picture is found. Hidden until a drop shows it.
class BouncingLetter : public platform::Classed<BouncingLetter, toolkit::CoreMC> {
 public:
  // How far above its home a drop starts and a jump goes, in points.
  static constexpr double DEFAULT_HEIGHT = 200;

  // Takes its placed vertical position as its home; hidden.
  BouncingLetter();

  static const platform::ClassInfo& staticClassInfo();

  // Puts the letter `height` points above its home and drops it; `callback` runs when it has
  // landed, and again after every later jump.
  void bounce(platform::Callback<void()> callback, double height = DEFAULT_HEIGHT);
  // Rises `height` points above its home in 0.4 s, then drops back.
  void jump(double height = DEFAULT_HEIGHT);
  // Resets, then shows the letter's frame.
  void setLetter(const LetterType& letter);
  const LetterType* letter() const { return _letter; }
  // Stops its tweens; back home, hidden.
  void reset();
  // Stops every tween and delayed call of the program, then empties the clip.
  void destroy() override;

 private:
  // Falls home in 1.5 s with a bounce, showing itself; runs the kept callback on landing.
  void drop();
  void landed();

  const LetterType* _letter = nullptr;
  double defaultY;
  platform::Callback<void()> _callback;
};

}  // namespace tiravo
