/*
 * Feeds the validator small movies made by hand and checks the faults and sounds it reports.
 * placeholder makes one symbol with one setup call; tapSymbols and gameSymbols join such symbols
 * into an exercise or a game under the name "Top", which the fixture's validate places in a root
 * symbol, writes to a file and passes to validateFile. Sounds are compared exactly, while faults
 * are matched by a piece of their text, so rewording a message in the validator means changing it
 * here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "course/library/Library.h"
#include "platform/files/tests/TemporaryFile.h"
#include "tools/RequestValidator.h"

namespace tools {
namespace {

using nlohmann::json;
using tiravo::Library;

// A placeholder symbol asking for `kind`, holding the given symbols (bottom first).
json placeholder(const char* kind, bool isController, std::vector<std::string> children = {},
                 json props = nullptr) {
  // Depths rise from 1 in the order of `children`, so the last one named lies on top. Naming a
  // child twice places the same symbol twice, which counts as two parts.
  json place = json::array();
  int depth = 0;
  for (const auto& child : children)
    place.push_back({{"depth", ++depth}, {"symbol", child}});
  // A symbol without children gets a grey square instead, so that its frame still has something to
  // place.
  if (place.empty()) {
    place.push_back({{"depth", 1},
                     {"shape", json::array({{{"fill", {{"color", "#CCCCCC"}}}},
                                            {{"path", "M 0 0 L 10 0 L 10 10 L 0 0"}}})}});
  }
  json setup = {{"call", "setup"}, {"kind", kind}, {"isController", isController}};
  // Null stands for a request without any props, which is not the same as one with an empty
  // object.
  if (!props.is_null())
    setup["props"] = props;
  return {{"class", "vellin.library.Placeholder"},
          {"frames", json::array({{{"place", place}, {"script", json::array({setup})}}})}};
}

class RequestValidatorTest : public ::testing::Test {
 protected:
  // Validates a movie whose one page holds the symbol "Top" of `symbols`.
  RequestReport validate(json symbols) {
    // `symbols` is the function's own copy, so adding the root leaves the caller's value alone.
    // The name "Main" is taken by this and must not be used by a test.
    symbols["Main"] = {
        {"frames", json::array({{{"place", json::array({{{"depth", 1}, {"symbol", "Top"}}})}}})}};
    // One file per test, as the tests may run side by side.
    const platform::testing::TemporaryFile file(
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".movie");
    // The stream closes at the end of this statement, so the whole movie is on disk before the
    // validator opens it.
    std::ofstream(file.path()) << json{
        {"version", 1},
        {"root", "Main"},
        {"symbols", symbols}}.dump();
    return RequestValidator::validateFile(file.string());
  }

  // An exercise with two answers, one slot and its solution button. Props that fit it therefore
  // have two entries in answersSettings and one in slotsSettings.
  json tapSymbols(json props) {
    return {{"Top",
             placeholder(Library::TAP_TAP, true, {"Answer", "Answer", "Slot", "Solution"}, props)},
            {"Answer", placeholder(Library::TAP_ANSWER_WITH_SOUND, true)},
            {"Slot", placeholder(Library::TAP_SLOT, true)},
            {"Solution", placeholder(Library::SOLUTION_BUTTON, false)}};
  }
};

// No slot takes the answer with id 2, and that is no fault: the lists are held against the number
// of children.
TEST_F(RequestValidatorTest, ListsMatchingTheirChildrenPassAndNameTheirSounds) {
  auto report = validate(tapSymbols(
      {{"answersSettings", {{{"id", 1}, {"sound", "a.mp3"}}, {{"id", 2}, {"sound", ""}}}},
       {"slotsSettings", {{{"id", 1}, {"sound", "aAnt.mp3"}}}}}));
  // front() is evaluated only when the check fails, and then there is at least one fault to show.
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  // An empty name asks for no file.
  EXPECT_EQ(report.sounds, (std::set<std::string>{"a.mp3", "aAnt.mp3"}));
}

TEST_F(RequestValidatorTest, AListOfAnotherLengthThanItsChildrenIsAFault) {
  // Both lists are wrong, in opposite directions: one entry for two answers and two entries for
  // one slot. Each must give a fault of its own, the answers first.
  auto report = validate(tapSymbols(
      {{"answersSettings", {{{"id", 1}}}}, {"slotsSettings", {{{"id", 1}}, {{"id", 1}}}}}));
  ASSERT_EQ(report.faults.size(), 2u);
  EXPECT_NE(report.faults[0].find("symbol Top: answersSettings has 1 entries for 2 answers"),
            std::string::npos)
      << report.faults[0];
  EXPECT_NE(report.faults[1].find("slotsSettings has 2 entries for 1 slots"), std::string::npos);
}

TEST_F(RequestValidatorTest, PositionsBeyondTheirKindAndMisplacedPartsAreFaults) {
  struct Case {
    const char* name;
    json symbols;
    const char* fault;
  };
  // Each movie is meant to break one rule. The row has two choices, so position 3 in {1, 3} lies
  // beyond it, and the message counts settings from 1. Children are listed bottom first, so naming
  // Palette last puts it above the exercise's other parts. The stroke has its path but one marker
  // where two are wanted. BUTTONBAR is a constant of Library, yet content may not ask for it.
  const Case cases[] = {
      {"a choice beyond the row",
       {{"Top", placeholder(Library::MCHOICE_EXERCISE, true, {"Row", "Solution"},
                            {{"settings", {{{"correctChoices", {1, 3}}}}}})},
        {"Row", placeholder(Library::MCHOICE_SENTENCE, true, {"Choice", "Choice"})},
        {"Choice", placeholder(Library::MCHOICE, true)},
        {"Solution", placeholder(Library::SOLUTION_BUTTON, false)}},
       "settings[1].correctChoices names position 3 of 2 choices"},
      {"the palette wiring after its exercise",
       {{"Top", placeholder(Library::COLOR_EXERCISE_WITH_SOLUTION, true,
                            {"Area", "Solution", "Palette"}, {{"correctObjects", {1}}})},
        {"Area", placeholder(Library::COLORABLE_OBJECT, true)},
        {"Palette",
         placeholder(Library::COLOR_PALETTE, true, {"Swatch"}, {{"colorsOrder", {0x40A50A}}})},
        {"Swatch", placeholder(Library::COLOR_BUTTON, false)},
        {"Solution", placeholder(Library::SOLUTION_BUTTON, false)}},
       "its COLOR_PALETTE is the topmost request"},
      {"an exercise without its solution button",
       {{"Top", placeholder(Library::TAP_TAP, true, {"Slot"},
                            {{"answersSettings", json::array()},
                             {"slotsSettings", {{{"id", 1}, {"isOrphan", true}}}}})},
        {"Slot", placeholder(Library::TAP_SLOT, true)}},
       "holds 0 SOLUTION_BUTTON requests, wants 1"},
      {"a stroke with one marker",
       {{"Top", placeholder(Library::TRACE_OBJECT_SEGMENT, true, {"Path", "Marker"})},
        {"Path", placeholder(Library::TRACE_PATH_CONTAINER, true)},
        {"Marker", placeholder(Library::BOUND_INDICATOR, false)}},
       "holds 1 BOUND_INDICATOR requests, wants 2"},
      {"a kind the content may not name",
       {{"Top", placeholder(Library::BUTTONBAR, true)}},
       "which is no catalogue constant"},
  };
  for (const auto& test : cases) {
    auto report = validate(test.symbols);
    // Looks through all the faults, since a broken movie may give more than the expected one.
    bool found = false;
    for (const auto& fault : report.faults)
      found = found || fault.find(test.fault) != std::string::npos;
    EXPECT_TRUE(found) << test.name << ": " << ::testing::PrintToString(report.faults);
  }
}

TEST_F(RequestValidatorTest, AFileTheReaderRefusesIsOneFault) {
  // Written without the fixture's validate, which would add a root that exists. Here the root
  // names a symbol that the empty table does not have.
  const platform::testing::TemporaryFile file("broken.movie");
  std::ofstream(file.path()) << R"({"version": 1, "root": "Nowhere", "symbols": {}})";
  auto report = RequestValidator::validateFile(file.string());
  ASSERT_EQ(report.faults.size(), 1u);
  EXPECT_NE(report.faults[0].find("broken.movie"), std::string::npos);
}

// A game holding `count` parts of each kind given, with its props.
json gameSymbols(const char* game, std::vector<std::pair<const char*, int>> parts, json props) {
  json symbols;
  std::vector<std::string> children;
  // One symbol is made per kind and placed `count` times, so {AUDIO_CARD, 4} gives one card symbol
  // with four placements in "Top". Parts listed first lie lowest.
  for (const auto& [kind, count] : parts) {
    const std::string name = std::string("Part") + kind;
    symbols[name] = placeholder(kind, false);
    for (int i = 0; i < count; ++i)
      children.push_back(name);
  }
  symbols["Top"] = placeholder(game, true, children, props);
  return symbols;
}

TEST_F(RequestValidatorTest, GamesPassWithTheirPartsAndRoundsAndNameEverySoundTheyPlay) {
  // Each id belongs to a pair of cards, so four cards need two ids; id 1 stands for the sound
  // 1.mp3.
  auto memory = validate(
      gameSymbols(Library::AUDIO_PELMANISM, {{Library::AUDIO_CARD, 4}}, {{"cardIDs", {1, 2}}}));
  EXPECT_TRUE(memory.faults.empty()) << memory.faults.front();
  EXPECT_EQ(memory.sounds, (std::set<std::string>{"1.mp3", "2.mp3"}));

  // The round's picture DOG gives dog.mp3 and its correct letter LOWER_B gives b.mp3. UPPER_A is
  // shown but not correct and gives no sound. The last two files are in none of the props: the
  // validator adds them for the game itself. Two flies carry the two letters.
  auto frog = validate(gameSymbols(Library::FROG_LAKE_GAME,
                                   {{Library::FROG, 1},
                                    {Library::LAKE_LABEL, 1},
                                    {Library::SOUND_BUTTON, 1},
                                    {Library::FLY_WITH_LETTER, 2}},
                                   {{"roundsProps",
                                     {{{"letters", {"UPPER_A", "LOWER_B"}},
                                       {"picture", "DOG"},
                                       {"correctLetters", {"LOWER_B"}}}}}}));
  EXPECT_TRUE(frog.faults.empty()) << frog.faults.front();
  EXPECT_EQ(frog.sounds, (std::set<std::string>{"dog.mp3", "b.mp3", "eatFly.mp3", "failPad.mp3"}));
}

TEST_F(RequestValidatorTest, AGameMissingPartsOrWithRoundsItWouldRefuseIsAFault) {
  const json balloonParts = {{"sound", "a.mp3"}, {"letterSound", "a.mp3"}};
  // Makes the props of a game with a single round, so that a case has to state only the letters
  // shown and the one asked for.
  auto balloonRound = [&](json correct, json letters) {
    json round = balloonParts;
    round["correctLetter"] = correct;
    round["letters"] = letters;
    return json{{"roundsProps", {round}}};
  };
  // Two balloons for the two letters of each round, and the sound button, so that the balloon
  // cases can fail only on their letters.
  const std::vector<std::pair<const char*, int>> balloons{{Library::LETTER_BALLOON, 2},
                                                          {Library::SOUND_BUTTON, 1}};
  struct Case {
    const char* name;
    json symbols;
    const char* fault;
  };
  // Eight cards need four ids, so three are too few. UPPER_C is a known letter that the round does
  // not show, while NINE is no letter, which makes the whole list malformed. The frog lake has its
  // other parts and a sound round, so only the missing frog counts. Node 9 lies outside a maze of
  // two nodes. The last game has its parts but an empty props object.
  const Case cases[] = {
      {"ids for another number of cards",
       gameSymbols(Library::AUDIO_PELMANISM, {{Library::AUDIO_CARD, 8}}, {{"cardIDs", {1, 2, 3}}}),
       "cardIDs has 3 ids for 8 cards"},
      {"a round that does not show its answer",
       gameSymbols(Library::BALLOONS_GAME, balloons,
                   balloonRound("UPPER_C", {"UPPER_A", "UPPER_B"})),
       "roundsProps[1] does not show its correctLetter"},
      {"a letter no game knows",
       gameSymbols(Library::BALLOONS_GAME, balloons, balloonRound("UPPER_A", {"UPPER_A", "NINE"})),
       "roundsProps is malformed"},
      {"a frog lake without its frog",
       gameSymbols(
           Library::FROG_LAKE_GAME,
           {{Library::LAKE_LABEL, 1}, {Library::SOUND_BUTTON, 1}, {Library::FLY_WITH_LETTER, 1}},
           {{"roundsProps",
             {{{"letters", {"UPPER_A"}}, {"picture", "DOG"}, {"correctLetters", {"UPPER_A"}}}}}}),
       "holds 0 FROG requests, wants 1"},
      {"a maze label at a node the maze lacks",
       gameSymbols(Library::MAZE_GAME,
                   {{Library::MAZE_NODE, 2},
                    {Library::MAZE_LABEL, 1},
                    {Library::MAZE_PLAYER, 1},
                    {Library::SOUND_BUTTON, 1}},
                   {{"labelsPictures", {"FOX"}}, {"labelsNodes", {9}}}),
       "labelsNodes names 9 of 2 nodes"},
      {"a game without its rounds",
       gameSymbols(Library::LETTER_BUBBLES_GAME,
                   {{Library::LETTER_BUBBLE, 2}, {Library::FISH_AUDIO_BUTTON, 1}}, json::object()),
       "has no roundsProps"},
  };
  for (const auto& test : cases) {
    auto report = validate(test.symbols);
    // As with the exercises, one matching fault is enough; others beside it do not fail the case.
    bool found = false;
    for (const auto& fault : report.faults)
      found = found || fault.find(test.fault) != std::string::npos;
    EXPECT_TRUE(found) << test.name << ": " << ::testing::PrintToString(report.faults);
  }
}

}  // namespace
}  // namespace tools
