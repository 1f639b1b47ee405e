/*
 * Provides a tween target backed by a map, whose names are fixed at construction: writing an
 * unknown name fails instead of adding it, so tests can check how missing properties are treated.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tween/Tweenable.h"

namespace platform {

// A tween target for tests: a fixed set of named numbers.
class PropertyBag final : public Tweenable {
 public:
  explicit PropertyBag(std::map<std::string, double, std::less<>> values)
      : values_(std::move(values)) {}

  // Shared ownership is needed because the engine takes its targets as weak pointers.
  static std::shared_ptr<PropertyBag> make(std::map<std::string, double, std::less<>> values) {
    return std::make_shared<PropertyBag>(std::move(values));
  }

  std::optional<double> tweenValue(std::string_view property) const override {
    auto it = values_.find(property);
    if (it == values_.end())
      return std::nullopt;
    return it->second;
  }

  bool setTweenValue(std::string_view property, double value) override {
    auto it = values_.find(property);
    if (it == values_.end())
      return false;
    it->second = value;
    return true;
  }

  // Unlike tweenValue, this and set need a name that exists, as they dereference the lookup
  // unchecked.
  double operator[](std::string_view property) const { return values_.find(property)->second; }
  void set(std::string_view property, double value) { values_.find(property)->second = value; }

 private:
  // The transparent comparator allows lookup by string_view without building a string.
  std::map<std::string, double, std::less<>> values_;
};

}  // namespace platform
