/*
 * Fixes the bar on frame 3 and, like ModeClear, keeps the base's default of no texts.
 */
#include "course/display/titlebar/modes/ModeStorytime.h"

namespace tiravo {

ModeStorytime::ModeStorytime(platform::DisplayObject* owner) : TitlebarMode(3, owner) {}

}  // namespace tiravo
