#pragma once

#include "platform/display/Classed.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/ILibraryComponent.h"

namespace tiravo {

// The frame drawn around every page of a content movie: the library's drawing, with no
// behaviour of its own.
class Border : public platform::Classed<Border, toolkit::CoreMC>, public vellin::ILibraryComponent {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
