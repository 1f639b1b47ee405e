#pragma once

#include <memory>
#include <vector>

#include "course/containers/activities/interactivetrace/TraceObject.h"
#include "course/containers/games/GamesAnimation.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// A row of letters, written one after the other in the order in which their placeholders
// were replaced. Once the last letter's sound has ended by itself, the stars celebrate at the
// controller's centre. The refresh button starts the row over.
class TraceObjectsController
    : public platform::Classed<TraceObjectsController, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Every letter reset and deactivated, the first activated, the celebration stopped.
  void refresh() override;
  void destroy() override;

 protected:
  // Takes the letters, listens to them, adds the celebration and activates the first letter.
  // Throws what the class registry throws when the celebration's class is not registered.
  void initWithComponents() override;

 private:
  void objectTracingComplete(platform::Event& event);
  void playAnimation(platform::Event& event);

  std::vector<std::shared_ptr<TraceObject>> objects_;
  std::shared_ptr<GamesAnimation> gameAnimation_;
};

}  // namespace tiravo
