/*
 * Builds a sheet of named values that a movie's frame script fills in. Script values arrive as
 * JSON, are turned into sheet values, lists included, and are then stored under a key that the
 * constructor has declared. Declaring comes first because the header treats an undeclared key as
 * an error.
 */
#include "course/props/SWFProps.h"

#include <stdexcept>

namespace tiravo {

namespace {

// A frame script's value as a sheet value: null is none, arrays are lists.
vellin::PropValue propValueOf(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return {};
    case nlohmann::json::value_t::boolean:
      return value.get<bool>();
    // Signed and unsigned JSON integers both become a signed 64-bit value, so a field sees one
    // integer type.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return value.get<std::int64_t>();
    case nlohmann::json::value_t::number_float:
      return value.get<double>();
    case nlohmann::json::value_t::string:
      return value.get<std::string>();
    case nlohmann::json::value_t::array: {
      vellin::PropValue::List list;
      // Entries are converted recursively, so ["a", null] becomes a list of a string and an empty
      // value.
      for (const auto& entry : value)
        list.push_back(propValueOf(entry));
      return list;
    }
    default:
      throw std::invalid_argument("A props sheet holds no value like " + value.dump() + ".");
  }
}

}  // namespace

SWFProps::SWFProps() : fields_("SWFProps") {
  fields_.variable("homeDisabled", false)
      .variable("backDisabled", false)
      .variable("refreshDisabled", false)
      .variable("audio");
  setVisible(false);
}

const platform::ClassInfo& SWFProps::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.props.SWFProps",
                                        &toolkit::CoreMC::staticClassInfo(),
                                        {"vellin.interfaces.IProps"});
  return info;
}

bool SWFProps::setProp(const std::string& key, const nlohmann::json& value) {
  // The value is converted before the sheet is touched, so one that cannot be converted throws and
  // leaves the field as it was.
  fields_.set(key, propValueOf(value));
  return true;
}

}  // namespace tiravo
