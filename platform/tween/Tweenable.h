#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Anything whose numeric properties a tween can read and write by name: display objects
// (x, y, alpha, scaleX, scaleY, rotation, rotationX, rotationY, visible as 0 or 1) and any
// property a class exposes.
class Tweenable {
 public:
  virtual ~Tweenable() = default;

  // The property's current value, or nothing when the object has no such property.
  virtual std::optional<double> tweenValue(std::string_view property) const = 0;
  // Writes the property; false when the object has no such property.
  virtual bool setTweenValue(std::string_view property, double value) = 0;
};

}  // namespace platform
