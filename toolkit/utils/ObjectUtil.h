#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/display/DisplayObject.h"

namespace toolkit {

// Copies and run-time class questions.
class ObjectUtil {
 public:
  ObjectUtil() = delete;

  // A deep copy of plain data, made by writing it into bytes and reading them back.
  static nlohmann::json cloneObject(const nlohmann::json& object);
  // A fresh object of the most derived class of `mc`, as its constructor without arguments
  // makes it (with the same drawn timeline); nothing of `mc`'s state is copied. Null for a
  // class that cannot be made without arguments.
  static std::shared_ptr<platform::DisplayObject> cloneMC(const platform::DisplayObject& mc);
  // The element class of a typed list of objects, which picks the children it collects.
  template <class List>
  using getTypeOfVector = typename List::value_type::element_type;
  // Whether the full names of all the object's base classes, run together, contain `name`.
  static bool extendsClass(const platform::DisplayObject& object, std::string_view name);
  // Whether the full names of all interfaces the object's class implements (its own and its
  // bases'), run together, contain `name`; false for a class without interfaces.
  static bool implementsInterface(const platform::DisplayObject& object, std::string_view name);
};

}  // namespace toolkit
