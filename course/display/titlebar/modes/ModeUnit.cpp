/*
 * Titles the bar with the path's second piece, cut free of its end characters.
 */
#include "course/display/titlebar/modes/ModeUnit.h"

namespace tiravo {

ModeUnit::ModeUnit(platform::DisplayObject* owner) : TitlebarMode(2, owner) {}

TitlebarMode::Texts ModeUnit::textsFor(const std::string& path) const {
  // The empty string is a text to write, so it clears the second line; std::nullopt would leave
  // the old text standing.
  return {withoutEnds(partAt(partsOf(path), 1)), ""};
}

}  // namespace tiravo
