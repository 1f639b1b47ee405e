#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// A named section: frame 4 with the text given as the mode's data.
class ModeGeneric : public TitlebarMode {
 public:
  explicit ModeGeneric(platform::DisplayObject* owner = nullptr);

 protected:
  Texts textsFor(const std::string& path) const override;
};

}  // namespace tiravo
