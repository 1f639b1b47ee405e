#pragma once

#include "course/display/titlebar/modes/TitlebarMode.h"

namespace tiravo {

// A picture dictionary letter: frame 2 with the letter pair and the section's name.
class ModePictureDictionary : public TitlebarMode {
 public:
  explicit ModePictureDictionary(platform::DisplayObject* owner = nullptr);

 protected:
  Texts textsFor(const std::string& path) const override;
};

}  // namespace tiravo
