#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// The letter-writing section: frame 4 with its name and, in a letter folder, the letter.
class ModeLetsWrite : public TitlebarMode {
 public:
  explicit ModeLetsWrite(platform::DisplayObject* owner = nullptr);

 protected:
  Texts textsFor(const std::string& path) const override;
};

}  // namespace tiravo
