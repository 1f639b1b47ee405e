/*
 * A shadowed button that gets its scale-in only once it is on the stage.
 */
#include "course/containers/menus/lesson/LessonNaviButton.h"

#include <memory>

#include "toolkit/display/behaviours/animation/AnimationScale.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {

const platform::ClassInfo& LessonNaviButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.menus.lesson.LessonNaviButton",
                                        &vellin::NavigationButton::staticClassInfo());
  return info;
}

LessonNaviButton::LessonNaviButton() {
  setFilters({toolkit::VisualUtil::DSF});
}

void LessonNaviButton::initWithStage() {
  NavigationButton::initWithStage();
  // The scale found here is the one it grows back to; made in the constructor, the behaviour would
  // miss the placeholder's size.
  animation = std::make_shared<toolkit::AnimationScale>(*this);
}

}  // namespace tiravo
