#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/movie/MovieCheck.h"
#include "tools/ContentSource.h"
#include "tools/RequestValidator.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kInstall = TIRAVO_INSTALL_TREE;
const fs::path kContent = TIRAVO_CONTENT_FOLDER;

std::string movieFile(const fs::path& folder) {
  return (kInstall / "externalSWF" / folder / "root.movie").string();
}

json readMovie(const fs::path& folder) {
  std::ifstream in(movieFile(folder));
  return json::parse(in);
}

// The switches the movie's props object sets, in order.
std::vector<std::string> switchesOf(const fs::path& folder) {
  std::vector<std::string> keys;
  auto props = readMovie(folder)["symbols"]["Props"];
  for (const auto& call : props["frames"][0].value("script", json::array())) {
    EXPECT_EQ(call["value"], true);
    keys.push_back(call["key"]);
  }
  return keys;
}

// Every movie of the sources is in the install tree, passes the movie checker and the request
// validator, and finds each sound it names in its own sound folder.
TEST(BuiltTreeTest, EveryMovieIsBuiltCheckedAndHasItsSounds) {
  const auto folders = ContentSource(kContent).movieFolders();
  ASSERT_FALSE(folders.empty());
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder.string());
    const auto file = movieFile(folder);
    ASSERT_TRUE(fs::exists(file));
    std::ostringstream faults;
    EXPECT_EQ(platform::checkMovies({file}, faults), 0) << faults.str();
    auto report = RequestValidator::validateFile(file);
    EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
    for (const auto& sound : report.sounds)
      EXPECT_GT(fs::file_size(kInstall / "assets" / "sounds" / folder / sound), 0u) << sound;
  }
  for (const char* global :
       {"correct.mp3", "wrong.mp3", "shortCorrect.mp3", "shortWrong.mp3", "successAnimation.mp3"})
    EXPECT_TRUE(fs::exists(kInstall / "assets" / "sounds" / global)) << global;
  EXPECT_GT(fs::file_size(kInstall / "assets" / "videos" / "intro.mp4"), 0u);
}

TEST(BuiltTreeTest, TheMenusAndLetterMoviesLieWhereTheMenusLeadAndSwitchTheirButtons) {
  using Keys = std::vector<std::string>;
  EXPECT_EQ(switchesOf(""), (Keys{"homeDisabled", "backDisabled", "refreshDisabled"}));
  EXPECT_EQ(switchesOf("{Let's Write}"), (Keys{"backDisabled", "refreshDisabled"}));
  for (int unit = 1; unit <= 13; ++unit)
    EXPECT_EQ(switchesOf("{Unit " + std::to_string(unit) + "}"), Keys{"refreshDisabled"});
  for (int review = 1; review <= 3; ++review)
    EXPECT_EQ(switchesOf("{Review " + std::to_string(review) + "}"), Keys{"refreshDisabled"});
  for (int letter = 1; letter <= 13; ++letter)
    EXPECT_EQ(switchesOf("{Let's Write}/Letter " + std::to_string(letter)), Keys{});
}

TEST(BuiltTreeTest, EachLetterMovieTracesItsLetterThreeTimesAndSaysItsSounds) {
  struct Case {
    int folder;
    std::set<std::string> sounds;
  };
  const Case cases[] = {{1, {"a.mp3", "ant.mp3", "aAnt.mp3"}},
                        {3, {"c.mp3", "cat.mp3", "cCat.mp3"}},
                        {13, {"m.mp3", "milk.mp3", "mMilk.mp3"}}};
  for (const auto& test : cases) {
    const auto folder = "{Let's Write}/Letter " + std::to_string(test.folder);
    SCOPED_TRACE(folder);
    EXPECT_EQ(RequestValidator::validateFile(movieFile(folder)).sounds, test.sounds);
    int letters = 0;
    const auto movie = readMovie(folder);
    for (const auto& [name, symbol] : movie["symbols"].items()) {
      const auto& frame = symbol["frames"][0];
      for (const auto& call : frame.value("script", json::array())) {
        if (call.value("kind", "").ends_with(".TraceObject"))
          letters += 1;
      }
    }
    // The capital and the small letter are symbols of their own; the second small letter
    // shares the small one's strokes under a symbol of its own.
    EXPECT_EQ(letters, 3);
  }
}

}  // namespace
}  // namespace tools
