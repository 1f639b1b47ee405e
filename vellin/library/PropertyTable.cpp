/*
 * Sets component properties from JSON props by key, and can test the same props beforehand. Both
 * apply and faults look a key up in the table chain first and then among the object's numeric
 * display properties, so the two agree on which property a key means. Keys found in neither are
 * passed over.
 */
#include "vellin/library/PropertyTable.h"

namespace vellin {

namespace {

// The display properties are all numbers by name; `visible` takes true and false.
double displayValue(const nlohmann::json& value) {
  return value.is_boolean() ? double(value.get<bool>()) : value.get<double>();
}

// The converter's message without its library's numbering: "type must be string, but is
// number".
std::string reasonOf(const nlohmann::json::exception& error) {
  std::string_view text = error.what();
  // For "[json.exception.type_error.302] type must be string" the text from "type" on is left; a
  // message without the bracket stays whole.
  if (text.starts_with('[')) {
    if (const auto end = text.find("] "); end != std::string_view::npos)
      text.remove_prefix(end + 2);
  }
  return std::string(text);
}

}  // namespace

const PropertyTable::Property* PropertyTable::find(std::string_view name) const {
  // The search goes from the class's own table to its bases, so a derived entry hides a base entry
  // of the same name.
  for (const PropertyTable* table = this; table; table = table->base_) {
    for (const auto& property : table->own_) {
      if (property.name == name)
        return &property;
    }
  }
  return nullptr;
}

void PropertyTable::apply(platform::DisplayObject& object, const nlohmann::json& props) const {
  if (!props.is_object())
    return;
  for (const auto& [key, value] : props.items()) {
    if (const auto* property = find(key)) {
      property->set(object, value);
    } else if (const auto* display = object.numberProperties().find(key)) {
      display->set(object, displayValue(value));
    }
  }
}

std::vector<PropertyTable::Fault> PropertyTable::faults(const platform::DisplayObject& object,
                                                        const nlohmann::json& props) const {
  std::vector<Fault> found;
  if (!props.is_object())
    return found;
  for (const auto& [key, value] : props.items()) {
    try {
      if (const auto* property = find(key)) {
        // A property without a check gets no fault here, though its setter may still throw in
        // apply.
        if (property->check)
          property->check(value);
      } else if (object.numberProperties().find(key)) {
        (void)displayValue(value);
      }
    } catch (const nlohmann::json::exception& error) {
      found.push_back({key, reasonOf(error)});
    }
  }
  return found;
}

}  // namespace vellin
