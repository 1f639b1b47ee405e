#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// The empty bar: frame 1, no text.
class ModeClear : public TitlebarMode {
 public:
  explicit ModeClear(platform::DisplayObject* owner = nullptr);
};

}  // namespace tiravo
