/*
 * Compares the movies of a finished install tree with the content folder and with tables written
 * out in the tests. Data takes two routes from a folder name: readMovie parses the built
 * root.movie as JSON and the helpers pick calls out of the script of each symbol's first frame,
 * while RequestValidator gathers the sounds that the props name. The tree must be there before the
 * tests run, since nothing here builds it. The tests write nothing and share only constant paths,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/movie/MovieCheck.h"
#include "tools/ContentSource.h"
#include "tools/RequestValidator.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A movie lies in its folder under externalSWF and its sounds in the folder of the same name under
// assets/sounds, so one relative folder leads to both.
const fs::path kInstall = TIRAVO_INSTALL_TREE;
const fs::path kContent = TIRAVO_CONTENT_FOLDER;

// An empty folder adds nothing to the path, so "" gives externalSWF/root.movie, the movie at the
// top of the tree. Braces and spaces in a folder are literal characters of its name.
std::string movieFile(const fs::path& folder) {
  return (kInstall / "externalSWF" / folder / "root.movie").string();
}

// A missing file leaves the stream failed, so parse throws and the running test fails. The result
// is a value: callers that walk its items() keep it in a variable first, because items() refers
// into the object and does not keep it alive.
json readMovie(const fs::path& folder) {
  std::ifstream in(movieFile(folder));
  return json::parse(in);
}

// The switches the movie's props object sets, in order.
std::vector<std::string> switchesOf(const fs::path& folder) {
  // The keys stay in script order, and callers compare them as a vector, so a changed order fails
  // like a missing key. The symbol must be called "Props" and have a frame: without them value()
  // is called on a null and throws.
  std::vector<std::string> keys;
  auto props = readMovie(folder)["symbols"]["Props"];
  // A frame without a script counts as an empty one, so a movie that sets no switch yields an
  // empty list.
  for (const auto& call : props["frames"][0].value("script", json::array())) {
    // ASSERT needs a function returning void, so a call with another value is recorded as a
    // failure here and its key is still collected.
    EXPECT_EQ(call["value"], true);
    keys.push_back(call["key"]);
  }
  return keys;
}

// Every movie of the sources is in the install tree, passes the movie checker and the request
// validator, and finds each sound it names in its own sound folder.
TEST(BuiltTreeTest, EveryMovieIsBuiltCheckedAndHasItsSounds) {
  const auto folders = ContentSource::open(kContent)->movieFolders();
  // Without this an empty folder list would skip the loop and pass without looking at a single
  // movie.
  ASSERT_FALSE(folders.empty());
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder.string());
    const auto file = movieFile(folder);
    // Stops at the first missing movie, because the steps below read this file.
    ASSERT_TRUE(fs::exists(file));
    std::ostringstream faults;
    // The message is put together only after a mismatch, when checkMovies has already run with the
    // stream, so str() shows what it wrote.
    EXPECT_EQ(platform::checkMovies({file}, faults), 0) << faults.str();
    auto report = RequestValidator::validateFile(file);
    EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
    // file_size throws for a missing file, so an absent sound ends the test there, while an empty
    // one is recorded and the loop goes on.
    for (const auto& sound : report.sounds)
      EXPECT_GT(fs::file_size(kInstall / "assets" / "sounds" / folder / sound), 0u) << sound;
  }
  // These five lie directly in assets/sounds and not in a movie's folder, so the loop above, which
  // looks only in the folders, cannot vouch for them.
  for (const char* global :
       {"correct.mp3", "wrong.mp3", "shortCorrect.mp3", "shortWrong.mp3", "successAnimation.mp3"})
    EXPECT_TRUE(fs::exists(kInstall / "assets" / "sounds" / global)) << global;
  EXPECT_GT(fs::file_size(kInstall / "assets" / "videos" / "intro.mp4"), 0u);
}

TEST(BuiltTreeTest, TheMenusAndLetterMoviesLieWhereTheMenusLeadAndSwitchTheirButtons) {
  using Keys = std::vector<std::string>;
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments;
  // the lists of one key further down do without them.
  EXPECT_EQ(switchesOf(""), (Keys{"homeDisabled", "backDisabled", "refreshDisabled"}));
  EXPECT_EQ(switchesOf("{Let's Write}"), (Keys{"backDisabled", "refreshDisabled"}));
  for (int unit = 1; unit <= 13; ++unit)
    EXPECT_EQ(switchesOf("{Unit " + std::to_string(unit) + "}"), Keys{"refreshDisabled"});
  for (int review = 1; review <= 3; ++review)
    EXPECT_EQ(switchesOf("{Review " + std::to_string(review) + "}"), Keys{"refreshDisabled"});
  // An empty list here still proves that the movie has its Props symbol with a frame, since
  // switchesOf throws without one.
  for (int letter = 1; letter <= 13; ++letter)
    EXPECT_EQ(switchesOf("{Let's Write}/Letter " + std::to_string(letter)), Keys{});
}

TEST(BuiltTreeTest, EachLetterMovieTracesItsLetterThreeTimesAndSaysItsSounds) {
  struct Case {
    int folder;
    std::set<std::string> sounds;
  };
  // Letter folders are numbered by place in the alphabet: 1 is a, 3 is c and 13 is m. Each expects
  // three files: the letter, a word, and the letter joined to that word, as in a, ant and aAnt.
  const Case cases[] = {{1, {"a.mp3", "ant.mp3", "aAnt.mp3"}},
                        {3, {"c.mp3", "cat.mp3", "cCat.mp3"}},
                        {13, {"m.mp3", "milk.mp3", "mMilk.mp3"}}};
  for (const auto& test : cases) {
    const auto folder = "{Let's Write}/Letter " + std::to_string(test.folder);
    SCOPED_TRACE(folder);
    // Sounds are compared as sets, so an extra or a missing file fails, but how often the movie
    // names a file does not show.
    EXPECT_EQ(RequestValidator::validateFile(movieFile(folder)).sounds, test.sounds);
    int letters = 0;
    const auto movie = readMovie(folder);
    for (const auto& [name, symbol] : movie["symbols"].items()) {
      const auto& frame = symbol["frames"][0];
      for (const auto& call : frame.value("script", json::array())) {
        // The leading dot makes the whole class name match: a class whose longer name merely ends
        // in TraceObject is not counted.
        if (call.value("kind", "").ends_with(".TraceObject"))
          letters += 1;
      }
    }
    // The capital and the small letter are symbols of their own; the second small letter
    // shares the small one's strokes under a symbol of its own.
    EXPECT_EQ(letters, 3);
  }
}

// The props of every request in the movie for the class whose name ends in `kind`.
std::vector<json> requestsOf(const fs::path& folder, const std::string& kind) {
  // The JSON library keeps object keys sorted, so the results come in order of symbol name and not
  // in the order of display.
  std::vector<json> found;
  const auto movie = readMovie(folder);
  for (const auto& [name, symbol] : movie["symbols"].items()) {
    for (const auto& call : symbol["frames"][0].value("script", json::array())) {
      // The dot is added here, so callers pass a bare class name such as "TapTap"; setupCallsOf
      // expects it in the argument. A request without props gives an empty object, which keeps the
      // number of results equal to the number of requests.
      if (call.value("kind", "").ends_with("." + kind))
        found.push_back(call.value("props", json::object()));
    }
  }
  return found;
}

TEST(BuiltTreeTest, TheActivitiesOfUnitsFiveToEightSayTheirOwnSounds) {
  using Sounds = std::set<std::string>;
  // An empty set is an expectation too: Activity 4 of Unit 5 must name no sound at all.
  const std::pair<const char*, Sounds> cases[] = {
      {"{Unit 5}/Activity 1", {"e.mp3"}},
      {"{Unit 5}/Activity 2", {"a.mp3", "e.mp3", "aAcrobat.mp3", "eElbow.mp3"}},
      {"{Unit 5}/Activity 3", {"e.mp3"}},
      {"{Unit 5}/Activity 4", {}},
      {"{Unit 6}/Activity 1", {"f.mp3"}},
      {"{Unit 6}/Activity 2", {"c.mp3", "e.mp3", "f.mp3", "cCarrot.mp3", "eElf.mp3", "fFox.mp3"}},
      {"{Unit 6}/Activity 3", {"fFrog.mp3", "fFish.mp3", "fFox.mp3", "fFork.mp3"}},
      {"{Unit 6}/Activity 4", {"fox.mp3", "frog.mp3", "bee.mp3", "drum.mp3"}},
      {"{Unit 7}/Activity 1", {"g.mp3"}},
      {"{Unit 7}/Activity 2",
       {"e.mp3", "f.mp3", "g.mp3", "eElephant.mp3", "fFish.mp3", "gGlass.mp3"}},
      {"{Unit 7}/Activity 3", {"g.mp3", "gGorilla.mp3", "gGoat.mp3", "gGlass.mp3"}},
      {"{Unit 7}/Activity 4", {"goat.mp3"}},
      {"{Unit 8}/Activity 1", {"h.mp3"}},
      {"{Unit 8}/Activity 2",
       {"e.mp3", "f.mp3", "g.mp3", "h.mp3", "eEgg.mp3", "fFrog.mp3", "gGorilla.mp3", "hHat.mp3"}},
      {"{Unit 8}/Activity 3", {"e.mp3", "f.mp3", "g.mp3", "h.mp3"}},
      {"{Unit 8}/Activity 4",
       {"egg.mp3", "elbow.mp3", "elephant.mp3", "elf.mp3", "fish.mp3", "fork.mp3", "fox.mp3",
        "frog.mp3", "garden.mp3", "glass.mp3", "goat.mp3", "gorilla.mp3", "hat.mp3", "hen.mp3",
        "hippo.mp3", "horse.mp3"}},
  };
  for (const auto& [folder, sounds] : cases) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(RequestValidator::validateFile(movieFile(folder)).sounds, sounds);
    // Unlike the menus, these activities set none of the switches. This also parses the movie
    // itself, so a missing file fails here even where no sounds are expected.
    EXPECT_EQ(switchesOf(folder), std::vector<std::string>{});
  }
}

// Answer k has id k and says its letter; each slot takes the answer whose id it names, also
// where two answers say the same letter.
TEST(BuiltTreeTest, EachTraceAndMatchPageOfUnitsFiveToEightPairsAnswersWithTheirSlots) {
  struct Case {
    const char* folder;
    std::string letters;       // the letter answer k says
    std::vector<int> slotIds;  // the id slot k takes
    std::vector<std::string> slotSounds;
  };
  // In Unit 5 "aeea" makes answers 1 and 4 say a, 2 and 3 say e. The slot ids 2, 1, 3, 4 then read
  // e, a, e, a, which agrees with eElbow, aAcrobat, eElbow, aAcrobat. Keep the three columns in
  // step when changing one of them.
  const Case cases[] = {
      {"{Unit 5}/Activity 2", "aeea", {2, 1, 3, 4}, {"eElbow", "aAcrobat", "eElbow", "aAcrobat"}},
      {"{Unit 6}/Activity 2",
       "cefefc",
       {3, 1, 2, 5, 6, 4},
       {"fFox", "cCarrot", "eElf", "fFox", "cCarrot", "eElf"}},
      {"{Unit 7}/Activity 2",
       "efgfge",
       {3, 1, 2, 5, 6, 4},
       {"gGlass", "eElephant", "fFish", "gGlass", "eElephant", "fFish"}},
      {"{Unit 8}/Activity 2",
       "efghhgfe",
       {2, 4, 1, 3, 7, 5, 8, 6},
       {"fFrog", "hHat", "eEgg", "gGorilla", "fFrog", "hHat", "eEgg", "gGorilla"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.folder);
    const auto taps = requestsOf(test.folder, "TapTap");
    // The checks below index taps[0], so any other count must end the test here.
    ASSERT_EQ(taps.size(), 1u);
    json answers = json::array(), slots = json::array();
    // Ids start at 1 while k starts at 0: the first letter of "aeea" becomes id 1 with a.mp3. JSON
    // numbers compare by value, so it does not matter that k is unsigned and the slot ids are
    // signed.
    for (std::size_t k = 0; k < test.letters.size(); ++k)
      answers.push_back({{"id", k + 1}, {"sound", test.letters.substr(k, 1) + ".mp3"}});
    for (std::size_t k = 0; k < test.slotIds.size(); ++k)
      slots.push_back({{"id", test.slotIds[k]}, {"sound", test.slotSounds[k] + ".mp3"}});
    // Comparing whole arrays also fixes their order and length, and lets no entry carry a key
    // besides id and sound.
    EXPECT_EQ(taps[0]["answersSettings"], answers);
    EXPECT_EQ(taps[0]["slotsSettings"], slots);
    // Two writing animations per letter of the set, each saying its letter.
    EXPECT_EQ(requestsOf(test.folder, "AnimatingTrace").size(), test.letters.size());
  }
}

// The setup calls of the movie's placeholder symbols, by symbol name.
std::map<std::string, json> setupsOf(const json& movie) {
  // Holds copies of the calls, so the map outlives the movie it was read from. There is one entry
  // per symbol: a second setup call in the same script would replace the first.
  std::map<std::string, json> setups;
  for (const auto& [name, symbol] : movie["symbols"].items()) {
    for (const auto& call : symbol["frames"][0].value("script", json::array())) {
      // Reading a const object with operator[] requires the key to exist, so the scripts passed in
      // need a "call" in each of their calls; setupCallsOf uses value() with a default instead.
      if (call["call"] == "setup")
        setups[name] = call;
    }
  }
  return setups;
}

// The unit and review activities name exactly the sounds of their own folders, and hold their
// exercises, each of which the validator has found with its own solution button.
TEST(BuiltTreeTest, TheUnitAndReviewActivitiesSayTheirSoundsAndHoldTheirExercises) {
  struct Case {
    std::string folder;
    std::set<std::string> sounds;
    int exercises;
  };
  // The number is how many symbols ask for an exercise, not how many times one is placed. Zero is
  // a real expectation: Activity 3 of Review 1 and of Review 3 hold none of the three kinds
  // counted below.
  const Case cases[] = {
      {"{Unit 1}/Activity 2",
       {"a.mp3", "acrobat.mp3", "ant.mp3", "bed.mp3", "bee.mp3", "aAcrobat.mp3", "aAnt.mp3"},
       1},
      {"{Unit 1}/Activity 3", {"a.mp3", "alligator.mp3", "ant.mp3", "apple.mp3"}, 2},
      {"{Unit 1}/Activity 4", {"aAcrobat.mp3", "aAlligator.mp3", "aAnt.mp3", "aApple.mp3"}, 1},
      {"{Unit 2}/Activity 2", {"a.mp3", "b.mp3", "aAnt.mp3", "bBed.mp3"}, 1},
      {"{Unit 2}/Activity 3",
       {"a.mp3", "b.mp3", "aAnt.mp3", "aApple.mp3", "bBall.mp3", "bBed.mp3"},
       1},
      {"{Unit 2}/Activity 4", {"bear.mp3"}, 1},
      {"{Unit 3}/Activity 2",
       {"a.mp3", "b.mp3", "c.mp3", "aApple.mp3", "bBee.mp3", "cClock.mp3"},
       1},
      {"{Unit 3}/Activity 3",
       {"c.mp3", "carrot.mp3", "cCar.mp3", "cCarrot.mp3", "cCat.mp3", "cClock.mp3"},
       1},
      {"{Unit 3}/Activity 4",
       {"a.mp3", "b.mp3", "c.mp3", "ant.mp3", "apple.mp3", "ball.mp3", "bee.mp3", "carrot.mp3",
        "cat.mp3", "aAnt.mp3", "aApple.mp3", "bBall.mp3", "bBee.mp3", "cCarrot.mp3", "cCat.mp3"},
       1},
      {"{Unit 4}/Activity 2",
       {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "aAcrobat.mp3", "bBear.mp3", "cCar.mp3", "dDoll.mp3"},
       1},
      {"{Unit 4}/Activity 3", {"dog.mp3", "dragon.mp3", "drum.mp3"}, 3},
      {"{Unit 4}/Activity 4", {"dog.mp3", "doll.mp3", "dragon.mp3", "drum.mp3"}, 1},
      {"{Review 1}/Activity 1",
       {"acrobat.mp3", "apple.mp3", "ball.mp3", "bear.mp3", "bed.mp3", "car.mp3", "clock.mp3",
        "dog.mp3", "drum.mp3", "aAcrobat.mp3", "aApple.mp3", "bBall.mp3", "bBear.mp3", "bBed.mp3",
        "cCar.mp3", "cClock.mp3", "dDog.mp3", "dDrum.mp3"},
       1},
      {"{Review 1}/Activity 2", {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}, 1},
      {"{Review 1}/Activity 3", {"aAlligator.mp3", "bBall.mp3", "cCat.mp3", "dDoll.mp3"}, 0},
      {"{Review 1}/Activity 4", {"apple.mp3", "ball.mp3", "carrot.mp3", "drum.mp3"}, 1},
      {"{Review 2}/Activity 1",
       {"e.mp3", "f.mp3", "g.mp3", "h.mp3", "eElephant.mp3", "fFox.mp3", "gGoat.mp3", "hHippo.mp3"},
       1},
      {"{Review 2}/Activity 2",
       {"e.mp3", "f.mp3", "g.mp3", "h.mp3", "eElbow.mp3", "fFrog.mp3", "gGorilla.mp3",
        "hHorse.mp3"},
       1},
      {"{Review 2}/Activity 3",
       {"e.mp3", "f.mp3", "g.mp3", "h.mp3", "eElbow.mp3", "fFork.mp3", "gGlass.mp3", "hHippo.mp3"},
       1},
      {"{Review 2}/Activity 4", {"e.mp3", "f.mp3", "g.mp3", "h.mp3"}, 1},
      {"{Review 3}/Activity 1",
       {"i.mp3", "j.mp3", "k.mp3", "l.mp3", "m.mp3", "iIgloo.mp3", "iIguana.mp3", "jJelly.mp3",
        "kKite.mp3", "lLollipop.mp3", "mMouse.mp3"},
       1},
      {"{Review 3}/Activity 2",
       {"i.mp3", "j.mp3", "k.mp3", "l.mp3", "m.mp3", "iInk.mp3", "jJam.mp3", "kKitten.mp3",
        "lLion.mp3", "mMilk.mp3"},
       1},
      {"{Review 3}/Activity 3", {"i.mp3", "j.mp3", "k.mp3", "l.mp3", "m.mp3"}, 0},
      {"{Review 3}/Activity 4",
       {"igloo.mp3", "jelly.mp3", "juice.mp3", "kite.mp3", "lemon.mp3", "lollipop.mp3", "moon.mp3"},
       1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.folder);
    auto report = RequestValidator::validateFile(movieFile(test.folder));
    EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
    EXPECT_EQ(report.sounds, test.sounds);
    EXPECT_EQ(switchesOf(test.folder), std::vector<std::string>{});
    int exercises = 0;
    // The parsed movie is a temporary that may be gone before the loop body runs; the map can be
    // walked because it owns its calls.
    for (const auto& [name, setup] : setupsOf(readMovie(test.folder))) {
      const std::string kind = setup["kind"];
      // The whole chain of ends_with tests is one bool, added as 0 or 1, so a symbol counts at
      // most once.
      exercises += kind.ends_with(".TapTap") || kind.ends_with(".MChoiceExercise") ||
                   kind.ends_with(".ColorExerciseWithSolution");
    }
    EXPECT_EQ(exercises, test.exercises);
  }
}

// A letter animation writes the letter its sound says, whatever its symbol is called: in the
// letter-set pages the symbol named after A says and writes B.
TEST(BuiltTreeTest, EachLetterAnimationWritesTheLetterItsSoundSays) {
  // Counts the animations that were really compared, so that a changed class name or an empty
  // folder list cannot let the loops pass by doing nothing.
  int animations = 0;
  for (const auto& folder : ContentSource::open(kContent)->movieFolders()) {
    const auto movie = readMovie(folder);
    for (const auto& [name, setup] : setupsOf(movie)) {
      if (!std::string(setup["kind"]).ends_with(".AnimatingTrace"))
        continue;
      SCOPED_TRACE(folder.string() + " " + name);
      const std::string sound = setup["props"]["sound"];
      // The writing clip's name is "Writing", then "Capital" or "Small", then the letter.
      std::string written;
      // "WritingCapitalB" is cut at 7 and 8 characters are taken, giving "CapitalB"; for a small
      // letter 6 are taken, "Small" and its letter. Whatever follows the letter is dropped. The
      // prefix test guarantees the 7 characters that substr needs. If several clips match, the
      // last one counts.
      for (const auto& placement : movie["symbols"][name]["frames"][0]["place"]) {
        const std::string symbol = placement.value("symbol", "");
        if (symbol.starts_with("Writing"))
          written = symbol.substr(7, symbol.starts_with("WritingCapital") ? 8 : 6);
      }
      // back() below needs at least one character, so a symbol that places no writing clip stops
      // the test.
      ASSERT_FALSE(written.empty());
      // Only the case of the letter is taken from the symbol's name; both sides are bools, so a
      // small letter under a "Capital" name fails just like the reverse.
      EXPECT_EQ(written.starts_with("Capital"), name.find("Capital") != std::string::npos);
      // The clip may spell its letter either way, but the sound must begin with the small one:
      // "CapitalB" gives b, which b.mp3 starts with.
      EXPECT_EQ(std::tolower(written.back()), sound[0]);
      ++animations;
    }
  }
  // A lower bound and not an exact count, so added animations do not break the test.
  EXPECT_GE(animations, 39);
}

// The setup calls of the movie's placeholder symbols that ask for the class ending in `kind`.
std::vector<json> setupCallsOf(const fs::path& folder, std::string_view kind) {
  // Returns the whole call and not just its props as requestsOf does, and `kind` must bring its
  // own dot, as in ".TapTap".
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
    // A file the validator cannot read is reported among its faults, which this test does not look
    // at. Activity 4 of Unit 9 expects no sounds, so its absence might otherwise go unnoticed.
    ASSERT_TRUE(fs::exists(movieFile(folder)));
    EXPECT_EQ(RequestValidator::validateFile(movieFile(folder)).sounds, sounds);
  }
}

// On the trace-and-match pages each answer fits exactly one slot, and that slot says the
// answer's letter followed by its word; the two answers of a letter fit different slots.
TEST(BuiltTreeTest, EachLetterCardOfUnitsNineToThirteenFitsOneSlotOfItsLetter) {
  // Each unit with its number of cards, two per letter: Unit 9 has a, e and i and so 6 cards, Unit
  // 13 has i to m and so 10.
  const std::pair<int, std::size_t> pages[] = {{9, 6}, {10, 6}, {11, 6}, {12, 8}, {13, 10}};
  for (const auto& [unit, cards] : pages) {
    const auto folder = "{Unit " + std::to_string(unit) + "}/Activity 2";
    SCOPED_TRACE(folder);
    const auto boards = setupCallsOf(folder, ".TapTap");
    ASSERT_EQ(boards.size(), 1u);
    const auto& answers = boards[0]["props"]["answersSettings"];
    const auto& slots = boards[0]["props"]["slotsSettings"];
    // Both sizes are settled before the loop, which indexes the answers up to `cards`.
    ASSERT_EQ(answers.size(), cards);
    ASSERT_EQ(slots.size(), cards);
    EXPECT_EQ(setupCallsOf(folder, ".AnimatingTrace").size(), cards);
    for (std::size_t k = 0; k < cards; ++k) {
      EXPECT_EQ(answers[k]["id"], k + 1);
      // Answer ids are distinct and there are as many slots as answers, so one fit per answer also
      // means that no slot is left over or shared.
      int fits = 0;
      for (const auto& slot : slots) {
        if (slot["id"] == answers[k]["id"]) {
          ++fits;
          // Comparing first characters is enough: the answer i.mp3 and the slot iIgloo.mp3 both
          // begin with i.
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
  // Gives the first setup call of a symbol's script, or null if it has none. It returns a copy,
  // since the script it loops over is a temporary.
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
    // Positions count the areas from the bottom up, so the placements are put in order of depth
    // first and the file need not list them that way. `places` is a copy, which leaves the movie
    // as it was read.
    std::sort(places.begin(), places.end(),
              [](const json& a, const json& b) { return a["depth"] < b["depth"]; });
    std::vector<json> areas;
    for (const auto& place : places) {
      // A placement can also hold a text or a shape directly; only one that names a symbol can be
      // a colourable area.
      if (!place.contains("symbol"))
        continue;
      const auto area = setupOf(symbols[place["symbol"].get<std::string>()]);
      if (!area.is_null() && area["kind"].get<std::string>().ends_with(".ColorableObject"))
        areas.push_back(area);
    }
    for (const auto& position : setup["props"]["correctObjects"]) {
      // Positions start at 1, so position 1 is areas[0]. at() throws for a position past the last
      // area, and also for 0, where the subtraction wraps to a huge index.
      const auto& area = areas.at(position.get<std::size_t>() - 1);
      // An area without a sound adds nothing to the set but still takes up its position.
      if (area.contains("props") && area["props"].contains("sound"))
        heard.insert(area["props"]["sound"].get<std::string>());
    }
  }
  return heard;
}

// Where an area's sound would otherwise never play, the areas stand so that it does.
TEST(BuiltTreeTest, TheAreasToColourInUnitsNineToThirteenSayTheirSounds) {
  using Sounds = std::set<std::string>;
  // Fewer than the movie names: i.mp3, h.mp3 and f.mp3 appear in its full set in the table of
  // sounds above, but no area to colour may carry them.
  EXPECT_EQ(heardAreaSounds("{Unit 9}/Activity 3"),
            (Sounds{"insect.mp3", "ink.mp3", "igloo.mp3", "iguana.mp3"}));
  EXPECT_EQ(heardAreaSounds("{Unit 11}/Activity 3"),
            (Sounds{"iIgloo.mp3", "iIguana.mp3", "kKoala.mp3", "kKangaroo.mp3", "jJuice.mp3",
                    "jJelly.mp3"}));
  // The movie names lemon.mp3 as well, and Unit 13 names dragon.mp3 and kitten.mp3 beside its
  // mouse; none of these may come from an area that is to be coloured.
  EXPECT_EQ(heardAreaSounds("{Unit 12}/Activity 4"), Sounds{"lollipop.mp3"});
  EXPECT_EQ(heardAreaSounds("{Unit 13}/Activity 4"), Sounds{"mouse.mp3"});
}

}  // namespace
}  // namespace tools
