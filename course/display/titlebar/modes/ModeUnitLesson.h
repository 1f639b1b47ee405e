#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// A unit's activity: frame 2 with the unit's name and the activity folder's name.
class ModeUnitLesson : public TitlebarMode {
 public:
  explicit ModeUnitLesson(platform::DisplayObject* owner = nullptr);

 protected:
  Texts textsFor(const std::string& path) const override;
};

}  // namespace tiravo
