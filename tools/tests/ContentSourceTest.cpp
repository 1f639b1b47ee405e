/*
 * Writes small content folders to disk and compares the movie JSON that ContentSource makes of
 * them with the expected symbols and placements. A test hands a template and the values for it to
 * tryBuild, which saves both, opens the folder and asks for its one movie; build does the same
 * where a fault would be a failure. The cases cover repeating items, splicing lists into lists,
 * and taking shared pictures by name. Anything a test adds to the folder must be written before it
 * builds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/ContentSource.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A content folder of its own per test, holding one template and one movie that fills it in.
class ContentSourceTest : public ::testing::Test {
 protected:
  // The folder carries the test's name, so tests running side by side do not share one. Clearing
  // it first removes what a run that ended before TearDown left behind.
  void SetUp() override {
    content_ =
        fs::path(::testing::TempDir()) /
        ("content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(content_);
    fs::create_directories(content_ / "letters");
    fs::create_directories(content_ / "templates");
    fs::create_directories(content_ / "externalSWF" / "movie");
    std::ofstream(content_ / "letters" / "letters.json") << "{}";
  }
  void TearDown() override { fs::remove_all(content_); }

  // Can be called several times in a test: both files are overwritten and the source is opened
  // anew, so each call sees the folder as it is then. A failure to open comes back as the same
  // kind of result as a failure to build.
  platform::Result<json> tryBuild(const json& shared, const json& with) {
    // The stream is a temporary that ends with the statement, so the file is flushed and closed
    // before ContentSource reads it.
    std::ofstream(content_ / "templates" / "shared.json") << shared.dump();
    std::ofstream(content_ / "externalSWF" / "movie" / "movie.json")
        << json{{"template", "shared"}, {"with", with}}.dump();
    auto source = ContentSource::open(content_);
    if (!source)
      return platform::Failure{source.error()};
    return source->movie("movie");
  }
  // The movie, built without a fault.
  json build(const json& shared, const json& with) {
    auto movie = tryBuild(shared, with);
    // error() is evaluated only when the check fails. The test goes on after that, so the caller
    // then gets a null JSON value.
    EXPECT_TRUE(movie) << movie.error();
    return movie ? std::move(*movie) : json();
  }

  fs::path content_;
};

// A page whose answers and their settings are repeated once per entry of the movie's list.
const json kRepeatingPage = {
    {"pages",
     json::array({json::array(
         {{{"ph", "PHTapTap"},
           {"kind", "TAP_TAP"},
           {"props",
            {{"answersSettings",
              json::array({{{"repeat", "${ANSWERS}"},
                            {"items", json::array({{{"id", "${K}"}, {"sound", "${L}.mp3"}}})}}})}}},
           {"children",
            json::array(
                {{{"text", "${TITLE}"}},
                 {{"repeat", "${ANSWERS}"},
                  {"items", json::array({{{"ph", "PHTapAnswer${K}"},
                                          {"kind", "TAP_ANSWER_WITH_SOUND"},
                                          {"x", "${X}"},
                                          {"children", json::array({{{"text", "${L}"}}})}}})}},
                 {{"ph", "PHSolutionButton"},
                  {"kind", "SOLUTION_BUTTON"},
                  {"w", 70},
                  {"h", 70}}})}}})})}};

// The list of children has three items, but its middle one repeats over two entries, so four
// placements result. K is part of the symbol's name, which gives each answer a symbol of its own.
TEST_F(ContentSourceTest, ARepeatGivesItsItemsOncePerEntryInPlaceFilledWithTheEntry) {
  auto movie =
      build(kRepeatingPage, {{"TITLE", "Ee"},
                             {"ANSWERS", json::array({{{"K", 1}, {"L", "a"}, {"X", 300}},
                                                      {{"K", 2}, {"L", "e"}, {"X", 405}}})}});
  const auto& tap = movie["symbols"]["PHTapTap"]["frames"][0];
  // A string that is nothing but a reference takes the value with its type, so "${K}" becomes the
  // number 1 and not "1". Within a longer string the value is put in as text: "${L}.mp3" becomes
  // "a.mp3".
  EXPECT_EQ(tap["script"][0]["props"]["answersSettings"],
            json::parse(R"([{"id": 1, "sound": "a.mp3"}, {"id": 2, "sound": "e.mp3"}])"));
  // The title, the two answers in the order of the entries, then the solution button.
  const auto& place = tap["place"];
  ASSERT_EQ(place.size(), 4u);
  EXPECT_EQ(place[0]["text"]["text"], "Ee");
  EXPECT_EQ(place[1]["symbol"], "PHTapAnswer1");
  EXPECT_EQ(place[1]["x"], 300);
  EXPECT_EQ(place[2]["symbol"], "PHTapAnswer2");
  EXPECT_EQ(place[2]["x"], 405);
  EXPECT_EQ(place[3]["symbol"], "PHSolutionButton");
  EXPECT_EQ(movie["symbols"]["PHTapAnswer2"]["frames"][0]["place"][0]["text"]["text"], "e");
}

TEST_F(ContentSourceTest, ARepeatOverSomethingOtherThanEntriesIsAFaultNamingTheMovie) {
  // One value is no list at all, the other is a list whose items are strings and so have no named
  // values to fill in.
  for (const json& answers : {json("a"), json::array({"a", "e"})}) {
    SCOPED_TRACE(answers.dump());
    const auto movie = tryBuild(kRepeatingPage, {{"TITLE", "Ee"}, {"ANSWERS", answers}});
    // The result has an error to read only if it failed, so a success is reported in a branch of
    // its own.
    if (movie) {
      ADD_FAILURE() << "no fault reported";
    } else {
      EXPECT_NE(movie.error().find("movie.json"), std::string::npos) << movie.error();
      EXPECT_NE(movie.error().find("repeat"), std::string::npos) << movie.error();
    }
  }
}

// The texts of a page's placements, bottom first.
std::vector<std::string> textsOf(const json& movie) {
  // "Page1" is the symbol built from the first page. Placements without a text, such as the page's
  // background, are left out, so the tests compare just the items they wrote.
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
  // The two items of the list stand where "${ITEMS}" stood, between "first" and "z", and not as a
  // list within the list.
  EXPECT_EQ(textsOf(build(shared, {{"ITEMS", items}, {"LAST", "z"}})),
            (std::vector<std::string>{"first", "a", "b", "z"}));
  // An empty list leaves no item; a reference to a value that is no list stays one item.
  EXPECT_EQ(textsOf(build(shared, {{"ITEMS", json::array()}, {"LAST", "z"}})),
            (std::vector<std::string>{"first", "z"}));
  // These braces make an object with one key and not a list, so it takes the place of the
  // reference as a single item.
  EXPECT_EQ(textsOf(build(shared, {{"ITEMS", {{"text", "one"}}}, {"LAST", "z"}})),
            (std::vector<std::string>{"first", "one", "z"}));
}

TEST_F(ContentSourceTest, AListInsidePropsIsSplicedAndAWholeValueIsKept) {
  // The two props differ on purpose: "${ANSWERS}" is the whole value and becomes the list itself,
  // while "${SLOTS}" is an item of a list, where keeping it whole would give a list inside a list.
  const json shared = {
      {"pages", json::array({json::array({{{"ph", "PHTapTap"},
                                           {"kind", "TAP_TAP"},
                                           {"props",
                                            {{"answersSettings", "${ANSWERS}"},
                                             {"slotsSettings", json::array({"${SLOTS}"})}}}}})})}};
  const json answers = json::array({{{"id", 1}}});
  const json slots = json::array({{{"id", 1}}, {{"id", 2}}});
  auto movie = build(shared, {{"ANSWERS", answers}, {"SLOTS", slots}});
  const auto& props = movie["symbols"]["PHTapTap"]["frames"][0]["script"][0]["props"];
  EXPECT_EQ(props["answersSettings"], answers);
  EXPECT_EQ(props["slotsSettings"], slots);
}

// A picture several movies show is drawn once, in the content folder's pictures, and placed by
// name where a movie's own symbols do not have it; a movie's own symbol of that name comes first.
TEST_F(ContentSourceTest, AUseOfANameTheMovieLacksTakesTheSharedPicture) {
  std::ofstream(content_ / "pictures.json") << R"({
    "PicSun": {"items": [{"circle": 20, "fill": "#FFD54F"}]},
    "PicMoon": {"items": [{"circle": 10, "fill": "#EEEEEE"}]}})";
  // The page draws its own PicMoon as a text where the shared one is a circle, so the kind of
  // placement found below tells which of the two was used.
  const json page = {
      {"symbols", {{"PicMoon", {{"items", json::array({{{"text", "moon"}}})}}}}},
      {"pages", json::array({json::array({{{"use", "PicSun"}}, {{"use", "PicMoon"}}})})}};
  auto movie = build(page, json::object());
  const auto& place = movie["symbols"]["Page1"]["frames"][0]["place"];
  ASSERT_EQ(place.size(), 3u) << "the page's background, then the two pictures";
  // The symbol is looked up through the name its placement gives, so the test does not depend on
  // what a shared picture is called in the built movie.
  EXPECT_TRUE(
      movie["symbols"][place[1]["symbol"].get<std::string>()]["frames"][0]["place"][0].contains(
          "shape"));
  EXPECT_EQ(movie["symbols"][place[2]["symbol"].get<std::string>()]["frames"][0]["place"][0]["text"]
                 ["text"],
            "moon");
  // The rewritten file holds no pictures. PicMoon is still the page's own, so PicSun is what can
  // no longer be found.
  std::ofstream(content_ / "pictures.json") << "{}";
  EXPECT_FALSE(tryBuild(page, json::object())) << "no picture of that name";
}

}  // namespace
}  // namespace tools
