/*
 * Chooses the button's look by stopping its own timeline on a frame, first in the constructor and
 * later through the "frame" property.
 */
#include "course/display/components/buttons/SoundButton.h"

namespace tiravo {

SoundButton::SoundButton() {
  setFrame(1);
}

const platform::ClassInfo& SoundButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.components.buttons.SoundButton",
                                        &vellin::SimpleButton::staticClassInfo());
  return info;
}

const vellin::PropertyTable& SoundButton::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::SimpleButton::staticPropertyTable(),
      {vellin::PropertyTable::setter("frame", &SoundButton::setFrame)});
  return table;
}

void SoundButton::setFrame(int frame) {
  gotoAndStop(frame);
}

}  // namespace tiravo
