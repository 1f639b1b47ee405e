#pragma once

#include <memory>

#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "toolkit/display/behaviours/interfaces/IAnimationBehaviour.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/ILibraryComponent.h"

namespace vellin {

// The base of the modal screens that ScreensManager shows: a clip that comes in and goes out
// through its animation behaviour, which each concrete screen sets in its constructor.
// Abstract: only subclasses are made.
class Screen : public platform::Classed<Screen, toolkit::CoreMC>,
               public ILibraryComponent,
               public toolkit::IAnimatable {
 public:
  static const platform::ClassInfo& staticClassInfo();

  void animationInit() override;
  void animationTerminate() override;

 protected:
  std::shared_ptr<toolkit::IAnimationBehaviour> animation;
};

}  // namespace vellin
