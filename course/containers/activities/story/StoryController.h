#pragma once

#include <memory>
#include <vector>

#include "course/containers/activities/story/StoryPart.h"
#include "platform/display/Classed.h"
#include "platform/display/Geometry.h"
#include "platform/events/Event.h"
#include "platform/tween/Easing.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// A picture story of panels. A tapped panel is zoomed to fill the story's area, the other
// panels hidden; its return button zooms back out to every panel. A zoom runs 0.8 s, and a
// request while one runs is dropped.
class StoryController : public platform::Classed<StoryController, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Zooms out of the focused panel.
  void refresh() override;
  void destroy() override;

 protected:
  // Takes the story's area as it stands and follows every panel.
  void initWithComponents() override;

 private:
  void partRequest(platform::Event& event);
  void focusOnPart(const std::shared_ptr<StoryPart>& part);
  void unfocusFromPart(const std::shared_ptr<StoryPart>& part);
  void partFocused(const std::shared_ptr<StoryPart>& part);
  void partUnfocused(const std::shared_ptr<StoryPart>& part);
  void setPartsVisibility(bool visible, const StoryPart* except = nullptr);
  // Tweens the story to (x, y) at `scale`, then calls `done` with the panel.
  void zoom(double x, double y, double scale, platform::Ease ease,
            const std::shared_ptr<StoryPart>& part,
            void (StoryController::*done)(const std::shared_ptr<StoryPart>&));

  std::vector<std::shared_ptr<StoryPart>> parts;
  platform::Rect scaleBounds;
  platform::Point initPosition;
  bool isTweening = false;
};

}  // namespace tiravo
