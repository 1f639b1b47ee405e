/*
 * Fixes the bar on frame 1 and inherits the base's empty Texts, so apply() writes to no field.
 */
#include "course/display/titlebar/modes/ModeClear.h"

namespace tiravo {

ModeClear::ModeClear(platform::DisplayObject* owner) : TitlebarMode(1, owner) {}

}  // namespace tiravo
