#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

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

// The setup calls of the movie's placeholder symbols that ask for the class ending in `kind`.
std::vector<json> requestsOf(const fs::path& folder, std::string_view kind) {
  std::vector<json> setups;
  const auto movie = readMovie(folder);
  for (const auto& [name, symbol] : movie["symbols"].items()) {
    for (const auto& call : symbol["frames"][0].value("script", json::array())) {
      if (call.value("call", "") == "setup" && call.value("kind", "").ends_with(kind))
        setups.push_back(call);
    }
  }
  return setups;
}

TEST(BuiltTreeTest, TheActivitiesOfUnitsNineToThirteenSayExactlyTheirOwnSounds) {
  using Sounds = std::set<std::string>;
  const std::pair<std::string, Sounds> cases[] = {
      {"{Unit 9}/Activity 1", {"i.mp3"}},
      {"{Unit 9}/Activity 2", {"a.mp3", "e.mp3", "i.mp3", "aAnt.mp3", "eEgg.mp3", "iIgloo.mp3"}},
      {"{Unit 9}/Activity 3",
       {"i.mp3", "insect.mp3", "h.mp3", "ink.mp3", "igloo.mp3", "f.mp3", "iguana.mp3"}},
      {"{Unit 9}/Activity 4", {}},
      {"{Unit 10}/Activity 1", {"j.mp3"}},
      {"{Unit 10}/Activity 2",
       {"g.mp3", "i.mp3", "j.mp3", "gGorilla.mp3", "iInsect.mp3", "jJam.mp3"}},
      {"{Unit 10}/Activity 3",
       {"juice.mp3", "jam.mp3", "jelly.mp3", "jacket.mp3", "hen.mp3", "hippo.mp3", "horse.mp3",
        "hat.mp3", "iguana.mp3", "igloo.mp3", "ink.mp3", "insect.mp3", "j.mp3", "h.mp3", "i.mp3"}},
      {"{Unit 10}/Activity 4",
       {"juice.mp3", "iguana.mp3", "ink.mp3", "jam.mp3", "jelly.mp3", "igloo.mp3", "j.mp3", "i.mp3",
        "iInk.mp3", "jJuice.mp3", "jJam.mp3", "iIguana.mp3", "jJelly.mp3", "iIgloo.mp3"}},
      {"{Unit 11}/Activity 1", {"k.mp3"}},
      {"{Unit 11}/Activity 2",
       {"i.mp3", "j.mp3", "k.mp3", "iInk.mp3", "jJacket.mp3", "kKoala.mp3"}},
      {"{Unit 11}/Activity 3",
       {"k.mp3", "i.mp3", "j.mp3", "iIgloo.mp3", "iIguana.mp3", "jJam.mp3", "kKoala.mp3",
        "kKangaroo.mp3", "jJuice.mp3", "jJelly.mp3", "iInsect.mp3"}},
      {"{Unit 11}/Activity 4",
       {"koala.mp3", "kite.mp3", "kitten.mp3", "kangaroo.mp3", "jacket.mp3", "insect.mp3"}},
      {"{Unit 12}/Activity 1", {"l.mp3"}},
      {"{Unit 12}/Activity 2",
       {"i.mp3", "j.mp3", "k.mp3", "l.mp3", "iIguana.mp3", "jJelly.mp3", "kKangaroo.mp3",
        "lLion.mp3"}},
      {"{Unit 12}/Activity 3", {"lLollipop.mp3", "lLion.mp3", "lLamp.mp3", "lLemon.mp3", "l.mp3"}},
      {"{Unit 12}/Activity 4", {"lollipop.mp3", "lemon.mp3"}},
      {"{Unit 13}/Activity 1", {"m.mp3"}},
      {"{Unit 13}/Activity 2",
       {"i.mp3", "j.mp3", "k.mp3", "l.mp3", "m.mp3", "iInsect.mp3", "jJuice.mp3", "kKitten.mp3",
        "lLamp.mp3", "mMonkey.mp3"}},
      {"{Unit 13}/Activity 3", {"i.mp3", "j.mp3", "k.mp3", "m.mp3"}},
      {"{Unit 13}/Activity 4", {"mouse.mp3", "dragon.mp3", "kitten.mp3"}},
  };
  for (const auto& [folder, sounds] : cases) {
    SCOPED_TRACE(folder);
    ASSERT_TRUE(fs::exists(movieFile(folder)));
    EXPECT_EQ(RequestValidator::validateFile(movieFile(folder)).sounds, sounds);
  }
}

// On the trace-and-match pages each answer fits exactly one slot, and that slot says the
// answer's letter followed by its word; the two answers of a letter fit different slots.
TEST(BuiltTreeTest, EachLetterCardOfUnitsNineToThirteenFitsOneSlotOfItsLetter) {
  const std::pair<int, std::size_t> pages[] = {{9, 6}, {10, 6}, {11, 6}, {12, 8}, {13, 10}};
  for (const auto& [unit, cards] : pages) {
    const auto folder = "{Unit " + std::to_string(unit) + "}/Activity 2";
    SCOPED_TRACE(folder);
    const auto boards = requestsOf(folder, ".TapTap");
    ASSERT_EQ(boards.size(), 1u);
    const auto& answers = boards[0]["props"]["answersSettings"];
    const auto& slots = boards[0]["props"]["slotsSettings"];
    ASSERT_EQ(answers.size(), cards);
    ASSERT_EQ(slots.size(), cards);
    EXPECT_EQ(requestsOf(folder, ".AnimatingTrace").size(), cards);
    for (std::size_t k = 0; k < cards; ++k) {
      EXPECT_EQ(answers[k]["id"], k + 1);
      int fits = 0;
      for (const auto& slot : slots) {
        if (slot["id"] == answers[k]["id"]) {
          ++fits;
          EXPECT_EQ(slot["sound"].get<std::string>().front(),
                    answers[k]["sound"].get<std::string>().front());
        }
      }
      EXPECT_EQ(fits, 1) << "answer " << k + 1;
    }
  }
}

// The sounds that the colourable objects at the positions to colour carry: in display order
// these are the only area sounds a learner can hear.
std::set<std::string> heardAreaSounds(const fs::path& folder) {
  const auto movie = readMovie(folder);
  const auto& symbols = movie["symbols"];
  auto setupOf = [](const json& symbol) {
    for (const auto& call : symbol["frames"][0].value("script", json::array())) {
      if (call.value("call", "") == "setup")
        return call;
    }
    return json();
  };
  std::set<std::string> heard;
  for (const auto& [name, symbol] : symbols.items()) {
    const auto setup = setupOf(symbol);
    if (setup.is_null() ||
        !setup["kind"].get<std::string>().ends_with(".ColorExerciseWithSolution"))
      continue;
    auto places = symbol["frames"][0]["place"];
    std::sort(places.begin(), places.end(),
              [](const json& a, const json& b) { return a["depth"] < b["depth"]; });
    std::vector<json> areas;
    for (const auto& place : places) {
      if (!place.contains("symbol"))
        continue;
      const auto area = setupOf(symbols[place["symbol"].get<std::string>()]);
      if (!area.is_null() && area["kind"].get<std::string>().ends_with(".ColorableObject"))
        areas.push_back(area);
    }
    for (const auto& position : setup["props"]["correctObjects"]) {
      const auto& area = areas.at(position.get<std::size_t>() - 1);
      if (area.contains("props") && area["props"].contains("sound"))
        heard.insert(area["props"]["sound"].get<std::string>());
    }
  }
  return heard;
}

// Where an area's sound would otherwise never play, the areas stand so that it does.
TEST(BuiltTreeTest, TheAreasToColourInUnitsNineToThirteenSayTheirSounds) {
  using Sounds = std::set<std::string>;
  EXPECT_EQ(heardAreaSounds("{Unit 9}/Activity 3"),
            (Sounds{"insect.mp3", "ink.mp3", "igloo.mp3", "iguana.mp3"}));
  EXPECT_EQ(heardAreaSounds("{Unit 11}/Activity 3"),
            (Sounds{"iIgloo.mp3", "iIguana.mp3", "kKoala.mp3", "kKangaroo.mp3", "jJuice.mp3",
                    "jJelly.mp3"}));
  EXPECT_EQ(heardAreaSounds("{Unit 12}/Activity 4"), Sounds{"lollipop.mp3"});
  EXPECT_EQ(heardAreaSounds("{Unit 13}/Activity 4"), Sounds{"mouse.mp3"});
}

}  // namespace
}  // namespace tools
