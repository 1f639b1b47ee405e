/*
 * Fills both lines from the path: the second piece loses its end characters, the third goes in as
 * it is.
 */
#include "course/display/titlebar/modes/ModeUnitLesson.h"

namespace tiravo {

ModeUnitLesson::ModeUnitLesson(platform::DisplayObject* owner) : TitlebarMode(2, owner) {}

TitlebarMode::Texts ModeUnitLesson::textsFor(const std::string& path) const {
  const auto parts = partsOf(path);
  // The path "course/{Unit 3}/Song/x.swf" gives the lines "Unit 3" and "Song".
  return {withoutEnds(partAt(parts, 1)), partAt(parts, 2)};
}

}  // namespace tiravo
