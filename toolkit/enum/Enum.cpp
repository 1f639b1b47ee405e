/*
 * Refuses construction once the caller's blocker flag is set, and writes a member's number as
 * text.
 */
#include "toolkit/enum/Enum.h"

#include <stdexcept>

namespace toolkit {

Enum::Enum(std::int32_t value, bool instantiationBlocker) : value(value) {
  if (instantiationBlocker)
    throw std::logic_error("Enums cannot be instantiated.");
}

std::string Enum::toString() const {
  return std::to_string(value);
}

}  // namespace toolkit
