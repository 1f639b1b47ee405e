#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// A base that a picture cube is placed on: a click button with two looks, frames 1 and 2,
// which the game chooses.
class CubeBase : public platform::Classed<CubeBase, vellin::SimpleButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
