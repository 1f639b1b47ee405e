/*
 * Exercises the course's property sheet, first on its own and then behind the static
 * AppPropsManager. The first four tests each build a fresh sheet, so a value written in one can't
 * leak into the next. Together they separate three kinds of key: constants that refuse writes,
 * run-time values that read a default until written, and undeclared keys that throw. The last test
 * works on the sheet shared through the manager, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "course/props/TiravoProps1a.h"
#include "platform/display/Factory.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {
namespace {

using vellin::AppPropsManager;
using vellin::CommonProps;
using vellin::PropValue;

TEST(TiravoProps1a, HoldsTheCourseSettings) {
  TiravoProps1a sheet;
  EXPECT_EQ(sheet.getProp(CommonProps::WIDTH).asInt(), 1024);
  EXPECT_EQ(sheet.getProp(CommonProps::SWF_HEIGHT).asInt(), 768);
  EXPECT_EQ(sheet.getProp(CommonProps::FRAME_RATE).asInt(), 24);
  EXPECT_EQ(sheet.getProp(CommonProps::COLOR).asInt(), 0xFFA621);
  EXPECT_EQ(sheet.getProp(CommonProps::STAGE_COLOR).asInt(), 0xDDFAFB);
  EXPECT_EQ(sheet.getProp(CommonProps::LIBRARY).asText(), "library.movie");
  EXPECT_EQ(sheet.getProp(CommonProps::DEFAULT_SWF_NAME).asText(), "root.movie");
  EXPECT_EQ(sheet.getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText(), "externalSWF");
  EXPECT_TRUE(sheet.getProp("BUTTONBAR_SUBMENU_DISABLED").asBool());

  struct ListCase {
    const char* key;
    std::size_t size;
    const char* first;
    const char* last;
  };
  for (const auto& c : std::vector<ListCase>{
           {"HOME_MENU_PATHS", 18, "{Unit 1}", "{Activity Book}"},
           {"SONG_MENU_PATHS", 14, "Aa", "The Alphabet"},
           {"HOME_ACTIVITY_MENU_PATHS", 17, "{Unit 1}", "{Let's Write}"},
           {"ACTIVITY_MENU_PATHS", 16, "Unit 1", "Review 3"},
           {"LETS_WRITE_LETTERS", 13, "A", "M"},
           {"REVIEW_LETTERS", 3, "(Aa, Bb, Cc, Dd)", "(Ii, Jj, Kk, Ll, Mm)"},
           {"DICTIONARY_LETTERS", 13, "Aa", "Mm"},
       }) {
    auto list = sheet.getProp(c.key).asTexts();
    // Stops the test on a wrong size, because front() and back() on an empty list would be
    // undefined behaviour.
    ASSERT_EQ(list.size(), c.size) << c.key;
    EXPECT_EQ(list.front(), c.first) << c.key;
    EXPECT_EQ(list.back(), c.last) << c.key;
  }
  // Index 12 is the thirteenth entry; the size of 18 asserted in the loop keeps it in range.
  EXPECT_EQ(sheet.getProp("HOME_MENU_PATHS").asTexts()[12], "{Unit 13}");
}

TEST(TiravoProps1a, RunTimeValuesReadTheirDefaultsUntilWritten) {
  TiravoProps1a sheet;
  EXPECT_FALSE(sheet.getProp(CommonProps::IS_DESKTOP).asBool());
  EXPECT_FALSE(sheet.getProp(CommonProps::HAS_TOUCHSCREEN).asBool());
  for (const char* key : {CommonProps::OS, CommonProps::MAIN, CommonProps::STAGE_REF,
                          CommonProps::PATH_TO_ROOT, CommonProps::CURRENT_SWF_PATH}) {
    // A declared key with no value yet reads as none, whereas an undeclared one throws.
    EXPECT_TRUE(sheet.getProp(key).isNone()) << key;
  }
  sheet.setProp(CommonProps::OS, "iOS");
  EXPECT_EQ(sheet.getProp(CommonProps::OS).asText(), "iOS");
}

TEST(TiravoProps1a, UndeclaredKeysAndWritesToConstantsAreErrors) {
  TiravoProps1a sheet;
  EXPECT_THROW(sheet.getProp("audio"), std::invalid_argument);
  EXPECT_THROW(sheet.setProp("nonsense", true), std::invalid_argument);
  EXPECT_THROW(sheet.setProp(CommonProps::WIDTH, 800), std::invalid_argument);
  // The refused write must leave the constant as it was, not store 800 and then throw.
  EXPECT_EQ(sheet.getProp(CommonProps::WIDTH).asInt(), 1024);
}

TEST(TiravoProps1a, ObjectsAreHeldByReference) {
  platform::HeadlessHost host;
  TiravoProps1a sheet;
  sheet.setProp(CommonProps::STAGE_REF, host.stageObject());
  // Compares addresses, so an equal but separate stage would not pass.
  EXPECT_EQ(sheet.getProp(CommonProps::STAGE_REF).as<platform::Stage>().get(), &host.stage());
  auto held = platform::Factory::make<platform::Container>();
  sheet.setProp(CommonProps::MAIN, held);
  std::weak_ptr<platform::Container> watch = held;
  // Drops the test's own strong reference; if the sheet held another, the weak pointer would not
  // expire.
  held.reset();
  EXPECT_TRUE(watch.expired());  // the sheet did not keep it alive
  // Once the object is gone the key reads as null, not as a dangling pointer.
  EXPECT_EQ(sheet.getProp(CommonProps::MAIN).asObject(), nullptr);
}

TEST(AppPropsManager, TheFirstSheetInstalledWins) {
  platform::HeadlessHost host;
  // Has to run before a sheet is installed, since it is the missing sheet that makes the read
  // throw.
  EXPECT_THROW(AppPropsManager::getProp(CommonProps::WIDTH), std::logic_error);
  auto first = std::make_shared<TiravoProps1a>();
  AppPropsManager::setPropsObject(first);
  AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/{Unit 1}/root.movie");
  AppPropsManager::setPropsObject(std::make_shared<TiravoProps1a>());  // a movie's own copy
  // Had the second sheet taken over, its unwritten path would read as none here.
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH).asText(),
            "externalSWF/{Unit 1}/root.movie");
  // Reading through the first sheet directly shows that the manager wrote into that very object.
  EXPECT_EQ(first->getProp(CommonProps::CURRENT_SWF_PATH),
            PropValue("externalSWF/{Unit 1}/root.movie"));
}

}  // namespace
}  // namespace tiravo
