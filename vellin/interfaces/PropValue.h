#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace vellin {

// A value of a props sheet: none, a Boolean, an integer (colours included), a number, a text,
// a list, or a reference to a running object (the application, the stage). Objects are held
// by reference, never copied or kept alive by a sheet.
class PropValue {
 public:
  using List = std::vector<PropValue>;
  using ObjectRef = std::weak_ptr<platform::DisplayObject>;

  PropValue() = default;
  PropValue(bool value) : value_(value) {}
  PropValue(int value) : value_(static_cast<std::int64_t>(value)) {}
  PropValue(std::int64_t value) : value_(value) {}
  PropValue(std::uint32_t value) : value_(static_cast<std::int64_t>(value)) {}
  PropValue(double value) : value_(value) {}
  PropValue(const char* value) : value_(std::string(value)) {}
  PropValue(std::string value) : value_(std::move(value)) {}
  PropValue(List value) : value_(std::move(value)) {}
  PropValue(std::vector<std::string> texts);
  template <class T>
  requires std::is_base_of_v<platform::DisplayObject, T> PropValue(const std::shared_ptr<T>& object)
      : value_(ObjectRef(std::static_pointer_cast<platform::DisplayObject>(object))) {}

  bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isInt() const { return std::holds_alternative<std::int64_t>(value_); }
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isList() const { return std::holds_alternative<List>(value_); }
  bool isObject() const { return std::holds_alternative<ObjectRef>(value_); }

  // The value as stored; asking for another type than the one held is an error.
  bool asBool() const { return std::get<bool>(value_); }
  std::int64_t asInt() const { return std::get<std::int64_t>(value_); }
  // Integers read as numbers too.
  double asNumber() const;
  const std::string& asText() const { return std::get<std::string>(value_); }
  const List& asList() const { return std::get<List>(value_); }
  // The texts of a list; entries that are none read as empty texts.
  std::vector<std::string> asTexts() const;
  // The referenced object, or null when none is held or it is gone.
  std::shared_ptr<platform::DisplayObject> asObject() const;
  template <class T>
  std::shared_ptr<T> as() const {
    return std::dynamic_pointer_cast<T>(asObject());
  }

  // Equal values of the same type; objects by identity.
  bool operator==(const PropValue& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, ObjectRef> value_;
};

}  // namespace vellin
