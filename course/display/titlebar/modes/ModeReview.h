#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// A review's activity: frame 4 with the review's number and its letters.
class ModeReview : public TitlebarMode {
 public:
  explicit ModeReview(platform::DisplayObject* owner = nullptr);

 protected:
  Texts textsFor(const std::string& path) const override;
};

}  // namespace tiravo
