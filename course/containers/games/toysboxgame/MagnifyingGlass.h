#pragma once

#include "platform/display/Classed.h"
#include "toolkit/utils/Magnifier.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

class Toy;

// The toy box's magnifying glass: its library art and a lens that shows the page enlarged
// 1.5 times. A focus glides it onto a toy with the lens following, holds it there and sends
// "complete". Neither the glass nor its art takes taps, so they reach the toys beneath.
class MagnifyingGlass : public platform::Classed<MagnifyingGlass, vellin::ComponentWithPH> {
 public:
  // Hidden, taking no taps.
  MagnifyingGlass();

  static const platform::ClassInfo& staticClassInfo();

  // Stops every tween and delayed call of the program; puts a lens over a fresh snapshot of
  // the page, on the stage above everything, at the glass; glides glass and lens to the toy in
  // 1.6 s, holds them there 1.2 s, hides them and sends "complete".
  void focus(const Toy& toy);
  // Stops every tween and delayed call of the program and hides the glass and its lens.
  void reset();
  // Takes the lens off the stage and stops the glass's tweens.
  void destroy() override;

 private:
  // Puts the lens centre where the glass stands, in stage coordinates.
  void moveLens();
  void glideEnded();
  void holdEnded();
  void show(bool shown);

  toolkit::Magnifier magnifier;
};

}  // namespace tiravo
