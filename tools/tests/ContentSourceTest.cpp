#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/ContentSource.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A content folder of its own per test, holding one template and one movie made from it.
class ContentSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::path(::testing::TempDir()) /
        ("content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "letters");
    fs::create_directories(folder_ / "templates");
    fs::create_directories(folder_ / "externalSWF" / "Movie");
    std::ofstream(folder_ / "letters" / "letters.json") << "{}";
  }
  void TearDown() override { fs::remove_all(folder_); }

  json movieFrom(const json& shared, const json& with) {
    std::ofstream(folder_ / "templates" / "shared.json") << shared.dump();
    std::ofstream(folder_ / "externalSWF" / "Movie" / "movie.json")
        << json{{"template", "shared"}, {"with", with}}.dump();
    return ContentSource(folder_).movie("Movie");
  }

  fs::path folder_;
};

// The texts of a page's placements, bottom first.
std::vector<std::string> textsOf(const json& movie) {
  std::vector<std::string> texts;
  for (const auto& placement : movie["symbols"]["Page1"]["frames"][0]["place"]) {
    if (placement.contains("text"))
      texts.push_back(placement["text"]["text"]);
  }
  return texts;
}

TEST_F(ContentSourceTest, AListItemThatNamesAListTakesItsItemsInItsPlace) {
  const json shared = {
      {"pages",
       json::array({json::array({{{"text", "first"}}, "${ITEMS}", {{"text", "${LAST}"}}})})}};
  const json items = json::array({{{"text", "a"}}, {{"text", "b"}}});
  EXPECT_EQ(textsOf(movieFrom(shared, {{"ITEMS", items}, {"LAST", "z"}})),
            (std::vector<std::string>{"first", "a", "b", "z"}));
  // An empty list leaves no item; a reference to a value that is no list stays one item.
  EXPECT_EQ(textsOf(movieFrom(shared, {{"ITEMS", json::array()}, {"LAST", "z"}})),
            (std::vector<std::string>{"first", "z"}));
  EXPECT_EQ(textsOf(movieFrom(shared, {{"ITEMS", {{"text", "one"}}}, {"LAST", "z"}})),
            (std::vector<std::string>{"first", "one", "z"}));
}

TEST_F(ContentSourceTest, AListInsidePropsIsSplicedAndAWholeValueIsKept) {
  const json shared = {
      {"pages", json::array({json::array({{{"ph", "PHTapTap"},
                                           {"kind", "TAP_TAP"},
                                           {"props",
                                            {{"answersSettings", "${ANSWERS}"},
                                             {"slotsSettings", json::array({"${SLOTS}"})}}}}})})}};
  const json answers = json::array({{{"id", 1}}});
  const json slots = json::array({{{"id", 1}}, {{"id", 2}}});
  auto movie = movieFrom(shared, {{"ANSWERS", answers}, {"SLOTS", slots}});
  const auto& props = movie["symbols"]["PHTapTap"]["frames"][0]["script"][0]["props"];
  EXPECT_EQ(props["answersSettings"], answers);
  EXPECT_EQ(props["slotsSettings"], slots);
}

}  // namespace
}  // namespace tools
