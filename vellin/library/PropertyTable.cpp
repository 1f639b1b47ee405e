#include "vellin/library/PropertyTable.h"

namespace vellin {

const PropertyTable::Setter* PropertyTable::find(std::string_view name) const {
  for (const PropertyTable* table = this; table; table = table->base_) {
    for (const auto& property : table->own_) {
      if (property.name == name)
        return &property.set;
    }
  }
  return nullptr;
}

void PropertyTable::apply(platform::DisplayObject& object, const nlohmann::json& props) const {
  if (!props.is_object())
    return;
  for (const auto& [key, value] : props.items()) {
    if (const auto* set = find(key)) {
      (*set)(object, value);
    } else if (const auto* display = object.numberProperties().find(key)) {
      // The display properties are all numbers by name; `visible` takes true and false.
      display->set(object, value.is_boolean() ? double(value.get<bool>()) : value.get<double>());
    }
  }
}

}  // namespace vellin
