/*
 * Holds an owner's properties as a list of keyed fields, each marked constant or variable. The
 * owner declares them first by chained calls; reads and writes then share one linear lookup, which
 * throws std::invalid_argument for an undeclared key, so that writing never adds a field.
 */
#include "vellin/utils/PropsRecord.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace vellin {

PropsRecord& PropsRecord::constant(std::string key, PropValue value) {
  // The assert is gone when NDEBUG is defined; a repeated key would then be appended, and lookups
  // would still find the first.
  assert(
      std::none_of(fields_.begin(), fields_.end(), [&](const Field& f) { return f.key == key; }) &&
      "a key is declared once");
  fields_.push_back({std::move(key), std::move(value), true});
  return *this;
}

PropsRecord& PropsRecord::variable(std::string key, PropValue defaultValue) {
  assert(
      std::none_of(fields_.begin(), fields_.end(), [&](const Field& f) { return f.key == key; }) &&
      "a key is declared once");
  fields_.push_back({std::move(key), std::move(defaultValue), false});
  return *this;
}

const PropsRecord::Field& PropsRecord::field(std::string_view key) const {
  auto it =
      std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.key == key; });
  if (it == fields_.end()) {
    throw std::invalid_argument("Property " + std::string(key) + " not found on " + owner_ + ".");
  }
  return *it;
}

const PropValue& PropsRecord::get(std::string_view key) const {
  return field(key).value;
}

void PropsRecord::set(std::string_view key, PropValue value) {
  // The cast is allowed because set runs on a non-const record, whose fields are not const either;
  // only the shared lookup returns them as const.
  auto& target = const_cast<Field&>(field(key));
  if (target.isConstant) {
    throw std::invalid_argument("Cannot assign to the constant " + std::string(key) + " of " +
                                owner_ + ".");
  }
  target.value = std::move(value);
}

}  // namespace vellin
