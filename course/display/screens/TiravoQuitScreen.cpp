#include "course/display/screens/TiravoQuitScreen.h"

#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

// The fade makes the screen transparent as it is made.
TiravoQuitScreen::TiravoQuitScreen() {
  animation = std::make_shared<toolkit::AnimationFade>(*this);
}

const platform::ClassInfo& TiravoQuitScreen::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.screens.TiravoQuitScreen",
                                        &vellin::QuitScreen::staticClassInfo());
  return info;
}

}  // namespace tiravo
