#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vellin/interfaces/PropValue.h"

namespace vellin {

// The fields of a props sheet as a fixed record: each key is declared once, as a constant
// setting or as a variable with its default, and only declared keys can be read or written.
class PropsRecord {
 public:
  // `owner` names the sheet in error messages.
  explicit PropsRecord(std::string owner) : owner_(std::move(owner)) {}

  PropsRecord& constant(std::string key, PropValue value);
  PropsRecord& variable(std::string key, PropValue defaultValue = {});

  // Throws std::invalid_argument for an undeclared key.
  const PropValue& get(std::string_view key) const;
  // Throws std::invalid_argument for an undeclared key or a constant.
  void set(std::string_view key, PropValue value);

 private:
  struct Field {
    std::string key;
    PropValue value;
    bool isConstant;
  };
  const Field& field(std::string_view key) const;

  std::string owner_;
  std::vector<Field> fields_;
};

}  // namespace vellin
