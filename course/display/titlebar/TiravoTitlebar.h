#pragma once

#include "vellin/display/titlebar/Titlebar.h"

namespace tiravo {

// The course's title bar. Its drawing has four looks, one a frame: the empty bar, a two-line
// title, the storytime look and a one-line title; the look and the texts come from the mode
// that TitlebarModeResolver picks for the bar's movie. Its quit button opens TiravoQuitScreen.
class TiravoTitlebar : public platform::Classed<TiravoTitlebar, vellin::Titlebar> {
 public:
  TiravoTitlebar();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
