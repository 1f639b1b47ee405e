#pragma once

#include <string>

#include "vellin/interfaces/PropValue.h"

namespace vellin {

// A props sheet: values read and written by key.
class IProps {
 public:
  virtual ~IProps() = default;

  // The value held under the key. A key the sheet does not declare is an error.
  virtual PropValue getProp(const std::string& prop) const = 0;
  // Stores the value under the key. An undeclared key, or a constant, is an error.
  virtual void setProp(const std::string& prop, PropValue value) = 0;
};

}  // namespace vellin
