#pragma once

#include "vellin/display/screens/QuitScreen.h"

namespace tiravo {

// The course's quit confirmation; its drawing holds the question with the yes and the no
// button. Made fully transparent, it fades in and out over 0.8 s.
class TiravoQuitScreen : public platform::Classed<TiravoQuitScreen, vellin::QuitScreen> {
 public:
  TiravoQuitScreen();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
