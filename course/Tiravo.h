#pragma once

#include "platform/display/Classed.h"
#include "vellin/swf/MainSWF.h"

namespace tiravo {

// The course application: it installs the course's application sheet, then runs the engine's
// start-up with the course's intro and master container. It is made as the stage's main
// object (Factory::makeOnStage), so the start-up runs once its construction is complete.
class Tiravo : public platform::Classed<Tiravo, vellin::MainSWF> {
 public:
  Tiravo();

  static const platform::ClassInfo& staticClassInfo();

 protected:
  // The base hook; then the course's master container, beneath everything else.
  void initControls() override;
  // The intro video; then the base part waits for its end.
  void initIntro() override;
};

}  // namespace tiravo
