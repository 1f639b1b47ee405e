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
  // Converts the value as the setter would, without setting anything: throws
  // nlohmann::json::type_error where the setter would.
  using Checker = std::function<void(const nlohmann::json&)>;
  struct Property {
    std::string name;
    Setter set;
    Checker check;
  };
  // The check of a property whose setter converts the value its own way: `faults` leaves it
  // to the setter.
  static inline const Checker kUnchecked = nullptr;
  // A prop that `apply` could not set: its key, and why.
  struct Fault {
    std::string key;
    std::string reason;
  };

  PropertyTable(const PropertyTable* base, std::vector<Property> own)
      : base_(base), own_(std::move(own)) {}

  // A public field of T, assigned the value as the field's type.
  template <class T, class Value>
  static Property field(std::string name, Value T::*member) {
    return {std::move(name),
            [member](platform::DisplayObject& object, const nlohmann::json& value) {
              dynamic_cast<T&>(object).*member = value.get<Value>();
            },
            &convert<Value>};
  }
  // A setter of T, called with the value as its parameter's type.
  template <class T, class Parameter>
  static Property setter(std::string name, void (T::*member)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    return {std::move(name),
            [member](platform::DisplayObject& object, const nlohmann::json& value) {
              (dynamic_cast<T&>(object).*member)(value.get<Value>());
            },
            &convert<Value>};
  }

  // Sets on `object` every property that a key of `props` names; other keys are dropped, and
  // null sets nothing. Throws nlohmann::json::type_error for a value that the property's type
  // cannot take.
  void apply(platform::DisplayObject& object, const nlohmann::json& props) const;

  // The props of `props` that `apply` would throw for, each with the converter's reason; sets
  // nothing.
  std::vector<Fault> faults(const platform::DisplayObject& object,
                            const nlohmann::json& props) const;

 private:
  const Property* find(std::string_view name) const;

  template <class Value>
  static void convert(const nlohmann::json& value) {
    (void)value.get<Value>();
  }

  const PropertyTable* base_;
  std::vector<Property> own_;
};

}  // namespace vellin
