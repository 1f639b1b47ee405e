#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// The games' button that plays the turn's sound again: a click button whose drawing has one
// look per frame (1 the default look, 2 the alternative one).
class SoundButton : public platform::Classed<SoundButton, vellin::SimpleButton> {
 public:
  // Shows the default look.
  SoundButton();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties and "frame".
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Shows that frame of the drawing, stopped there.
  void setFrame(int frame);
};

}  // namespace tiravo
