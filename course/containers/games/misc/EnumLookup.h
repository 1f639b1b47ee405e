#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tiravo {

// Finds an enumeration's member by its value or, in content props, by its value or its
// constant's name. The members and names are listed in value order, from value 1.
template <class E, std::size_t N>
class EnumLookup {
 public:
  constexpr EnumLookup(std::array<const E*, N> members, std::array<std::string_view, N> names)
      : members_(members), names_(names) {}

  // The member of that value; null outside 1 to N.
  const E* fromValue(int value) const {
    if (value < 1 || value > static_cast<int>(N))
      return nullptr;
    return members_[static_cast<std::size_t>(value - 1)];
  }
  // The member a prop names, by its value (3) or its constant's name ("CAR"); throws
  // std::invalid_argument naming the prop and `kind` for anything else.
  const E& fromJson(const nlohmann::json& prop, std::string_view kind) const {
    if (prop.is_number_integer()) {
      if (const auto* member = fromValue(prop.get<int>()))
        return *member;
    } else if (prop.is_string()) {
      const auto& name = prop.get_ref<const std::string&>();
      for (std::size_t i = 0; i < N; ++i) {
        if (names_[i] == name)
          return *members_[i];
      }
    }
    throw std::invalid_argument("No " + std::string(kind) + " is named " + prop.dump());
  }

 private:
  std::array<const E*, N> members_;
  std::array<std::string_view, N> names_;
};

}  // namespace tiravo
