/*
 * Turns the mode's data into a one-line title; the movie's path plays no part.
 */
#include "course/display/titlebar/modes/ModeGeneric.h"

#include <any>

namespace tiravo {

ModeGeneric::ModeGeneric(platform::DisplayObject* owner) : TitlebarMode(4, owner) {}

TitlebarMode::Texts ModeGeneric::textsFor(const std::string&) const {
  // The pointer form of any_cast gives null instead of throwing when the data is unset or no
  // std::string; the empty text then clears the field.
  const auto* text = std::any_cast<std::string>(&_data);
  return {text ? *text : std::string(), std::nullopt};
}

}  // namespace tiravo
