/*
 * Checks the enumeration base through two concrete enumerations: their numbers and text, the
 * refusal of further members, and equality by identity.
 */
#include <gtest/gtest.h>

#include "toolkit/enum/states/ButtonState.h"
#include "toolkit/enum/types/AssetType.h"

namespace toolkit {
namespace {

TEST(Enum, MembersCarryTheirValuesAndWriteThemInDecimal) {
  const std::vector<std::pair<const Enum*, int>> members{
      {&ButtonState::UP, 1},  {&ButtonState::DOWN, 2}, {&ButtonState::DISABLED, 3},
      {&AssetType::SOUND, 1}, {&AssetType::IMAGE, 2},  {&AssetType::SVIDEO, 3}};
  for (const auto& [member, value] : members) {
    EXPECT_EQ(member->value, value);
    EXPECT_EQ(member->toString(), std::to_string(value));
  }
}

TEST(Enum, MembersAreTheOnlyInstances) {
  // The unary plus turns each lambda into a plain function pointer, which gives the braced list a
  // single element type to deduce.
  for (auto make : {+[] { ButtonState extra(1); }, +[] { AssetType extra(4); }}) {
    try {
      make();
      ADD_FAILURE() << "a further member was made";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
    }
  }
}

TEST(Enum, MembersCompareByIdentityNotByValue) {
  EXPECT_EQ(ButtonState::UP, ButtonState::UP);
  // Both members hold 1, so a comparison by value would call them equal.
  EXPECT_FALSE(static_cast<const Enum&>(ButtonState::UP) == AssetType::SOUND);
}

}  // namespace
}  // namespace toolkit
