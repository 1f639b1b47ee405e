#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// A unit's lesson menu: frame 2 with the unit's name and an empty second line.
class ModeUnit : public TitlebarMode {
 public:
  explicit ModeUnit(platform::DisplayObject* owner = nullptr);

 protected:
  Texts textsFor(const std::string& path) const override;
};

}  // namespace tiravo
