#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// The storytime look: frame 3, no text.
class ModeStorytime : public TitlebarMode {
 public:
  explicit ModeStorytime(platform::DisplayObject* owner = nullptr);
};

}  // namespace tiravo
