#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/DisplayObject.h"

namespace vellin {

// The properties of a component class that placeholder props set by name, each converting
// the prop's JSON value to its own type; chained to the base class's table. The display
// properties (x, y, alpha, visible, width, ...) come after the whole chain, from the object's
// own numeric properties.
//   const PropertyTable& TapSlot::staticPropertyTable() {
//     static const PropertyTable table(&ComponentWithPH::staticPropertyTable(),
//                                      {PropertyTable::field("id", &TapSlot::id),
//                                       PropertyTable::setter("sound", &TapSlot::setSound)});
//     return table;
//   }
class PropertyTable {
 public:
  using Setter = std::function<void(platform::DisplayObject&, const nlohmann::json&)>;
  struct Property {
    std::string name;
    Setter set;
  };

  PropertyTable(const PropertyTable* base, std::vector<Property> own)
      : base_(base), own_(std::move(own)) {}

  // A public field of T, assigned the value as the field's type.
  template <class T, class Value>
  static Property field(std::string name, Value T::*member) {
    return {std::move(name),
            [member](platform::DisplayObject& object, const nlohmann::json& value) {
              dynamic_cast<T&>(object).*member = value.get<Value>();
            }};
  }
  // A setter of T, called with the value as its parameter's type.
  template <class T, class Parameter>
  static Property setter(std::string name, void (T::*member)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    return {std::move(name),
            [member](platform::DisplayObject& object, const nlohmann::json& value) {
              (dynamic_cast<T&>(object).*member)(value.get<Value>());
            }};
  }

  // Sets on `object` every property that a key of `props` names; other keys are dropped, and
  // null sets nothing. Throws nlohmann::json::type_error for a value that the property's type
  // cannot take.
  void apply(platform::DisplayObject& object, const nlohmann::json& props) const;

 private:
  const Setter* find(std::string_view name) const;

  const PropertyTable* base_;
  std::vector<Property> own_;
};

}  // namespace vellin
