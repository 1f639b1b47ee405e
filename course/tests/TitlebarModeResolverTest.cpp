/*
 * Pins down which title bar mode the resolver makes for a movie's path. A table pairs paths with
 * the expected mode class, and one test resolves each path and compares the dynamic type of the
 * result. A second test passes data that holds no path and expects the empty bar's mode.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "course/display/titlebar/modes/ModeClear.h"
#include "course/display/titlebar/modes/ModeGeneric.h"
#include "course/display/titlebar/modes/ModeLetsWrite.h"
#include "course/display/titlebar/modes/ModePictureDictionary.h"
#include "course/display/titlebar/modes/ModeReview.h"
#include "course/display/titlebar/modes/ModeStorytime.h"
#include "course/display/titlebar/modes/ModeUnit.h"
#include "course/display/titlebar/modes/ModeUnitLesson.h"
#include "course/utils/TitlebarModeResolver.h"

namespace tiravo {
namespace {

struct Rule {
  const char* path;
  // A type_index can be stored in the table and compared, which a type_info can't as a copied
  // member.
  std::type_index mode;
};

// Each rule with the section's menu and a movie below it, and paths that two rules match,
// where the earlier rule wins.
const Rule kRules[] = {
    {"externalSWF/root.movie", typeid(ModeClear)},
    {"externalSWF/{Unit 3}/root.movie", typeid(ModeUnit)},
    {"externalSWF/{Unit 3}/Activity 2/root.movie", typeid(ModeUnitLesson)},
    {"externalSWF/{Storytime}/root.movie", typeid(ModeStorytime)},
    {"externalSWF/{Storytime}/Story 1/Page 2/root.movie", typeid(ModeStorytime)},
    {"externalSWF/{Review 2}/root.movie", typeid(ModeGeneric)},
    {"externalSWF/{Review 2}/Activity 1/root.movie", typeid(ModeReview)},
    {"externalSWF/{Picture Dictionary}/root.movie", typeid(ModeGeneric)},
    {"externalSWF/{Picture Dictionary}/Letter 5/root.movie", typeid(ModePictureDictionary)},
    {"externalSWF/{The Alphabet}/Letter 1/root.movie", typeid(ModeGeneric)},
    {"externalSWF/{Letter Sounds}/root.movie", typeid(ModeGeneric)},
    {"externalSWF/{Songs}/Song 3/root.movie", typeid(ModeGeneric)},
    {"externalSWF/{Extra Check}/root.movie", typeid(ModeGeneric)},
    {"externalSWF/{Let's Write}/root.movie", typeid(ModeLetsWrite)},
    {"externalSWF/{Let's Write}/Letter 3/root.movie", typeid(ModeLetsWrite)},
    {"externalSWF/{Storytime}/Unit words/root.movie", typeid(ModeUnitLesson)},
    {"externalSWF/{Let's Write}/Review/root.movie", typeid(ModeReview)},
    {"externalSWF/{unit 3}/root.movie", typeid(ModeClear)},
    {"externalSWF/{Games}/Maze/root.movie", typeid(ModeClear)},
};

// Order decides between matches: "{Storytime}/Unit words" contains both "Storytime" and "Unit" and
// gets ModeUnitLesson. Case counts too, so "{unit 3}" falls through to ModeClear.
TEST(TitlebarModeResolver, TheFirstRuleWhosePartOccursInThePathPicksTheMode) {
  TitlebarModeResolver resolver;
  for (const auto& rule : kRules) {
    // Passed as a std::string, because std::any keeps the exact type and a bare rule.path would
    // arrive as a const char*.
    const auto mode = resolver.resolveModeFromData(std::string(rule.path));
    ASSERT_TRUE(mode) << rule.path;
    // typeid needs the object itself to give the class made at run time; applied to the pointer it
    // would give the pointer's type.
    const auto& made = *mode;
    EXPECT_EQ(std::type_index(typeid(made)), rule.mode) << rule.path;
  }
}

TEST(TitlebarModeResolver, DataThatIsNoPathGetsTheEmptyBar) {
  TitlebarModeResolver resolver;
  // One case holds nothing and the other a value of the wrong type; both must still yield a mode,
  // not null or an exception.
  for (const auto& data : {std::any(), std::any(42)}) {
    const auto mode = resolver.resolveModeFromData(data);
    ASSERT_TRUE(mode);
    const auto& made = *mode;
    EXPECT_EQ(std::type_index(typeid(made)), std::type_index(typeid(ModeClear)));
  }
}

}  // namespace
}  // namespace tiravo
