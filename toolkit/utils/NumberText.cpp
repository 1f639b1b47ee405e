#include "toolkit/utils/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace toolkit {

namespace {

template <class... Format>
std::string toChars(double value, Format... format) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberText::of(double value) {
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value > 0 ? "Infinity" : "-Infinity";
  return toChars(value);
}

std::string NumberText::oneDecimal(double value) {
  // Fixed formatting rounds the exact binary value, so only exact ties need help. A number
  // halfway between two one-decimal values ends in .x5 exactly, which a binary number can
  // only do as a whole number of quarters (.25 or .75): nudge those outwards first.
  const double quarters = value * 4;
  if (std::isfinite(quarters) && quarters == std::trunc(quarters) && std::fmod(quarters, 2) != 0) {
    value = std::nextafter(value, value > 0 ? std::numeric_limits<double>::infinity()
                                            : -std::numeric_limits<double>::infinity());
  }
  return toChars(value, std::chars_format::fixed, 1);
}

}  // namespace toolkit
