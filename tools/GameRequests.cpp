/*
 * Checks one game request against the parts its symbol holds, and gathers the sounds it needs. A
 * table leads from the catalogue constant to a function, which works on a GameCheck: it counts
 * parts through the caller's callback, reads props with the games' readers and adds faults and
 * sound names to the findings as it goes. A fault does not stop a check by itself; only what
 * depends on an unreadable prop or an empty rounds list is skipped, so one run reports several
 * faults. The findings are moved out at the end, so a GameCheck serves one request.
 */
#include "tools/GameRequests.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>

#include "course/containers/games/froglakegame/Frog.h"
#include "course/containers/games/froglakegame/misc/FrogGameRoundProps.h"
#include "course/containers/games/mazegame/misc/CustomNodeProps.h"
#include "course/containers/games/mazegame/misc/MazePicture.h"
#include "course/containers/games/misc/LettersGameRoundProps.h"
#include "course/containers/games/picturecubesgame/misc/PictureCubeRoundProps.h"
#include "course/containers/games/toysboxgame/misc/ToyBoxRoundProps.h"
#include "course/containers/games/toysboxgame/misc/ToyType.h"
#include "course/containers/games/wheelgame/misc/WheelPicture.h"

namespace tools {

namespace {

using nlohmann::json;

class GameCheck {
 public:
  // Props that are no object, null among them, become an empty object, so a required key is then
  // reported as missing.
  GameCheck(const json& props, const GameRequests::PartCount& parts)
      : props_(props.is_object() ? props : json::object()), parts_(parts) {}

  // Callable only on an expiring GameCheck, because it empties the findings.
  GameRequests::Findings findings() && { return std::move(findings_); }

  void fault(std::string what) { findings_.faults.push_back(std::move(what)); }
  // An empty name adds nothing, and the set keeps a sound shared by several rounds once.
  void sound(const std::string& name) {
    if (!name.empty())
      findings_.sounds.insert(name);
  }

  // Faults unless the symbol holds `least` to `most` parts of the kind; returns the count.
  std::size_t parts(std::string_view kind, std::size_t least, std::size_t most = SIZE_MAX) {
    // The count is returned even when it is out of range, because the callers go on to measure
    // their lists against the parts that are really there.
    const auto count = parts_(kind);
    if (count < least || count > most) {
      // With `least` and `most` both 1 the message ends in "wants 1"; with `most` left open it
      // ends in "wants 1 or more".
      const auto wanted =
          least == most ? std::to_string(least) : std::to_string(least) + " or more";
      fault("holds " + std::to_string(count) + " " + std::string(kind) + " requests, wants " +
            wanted);
    }
    return count;
  }

  // The prop read as the game reads it, or a fault naming the key and the reader's complaint.
  template <class T, class Read>
  std::optional<T> read(const char* key, Read read) {
    // The const lookup further down needs a key that exists, so an absent one has to be settled
    // first.
    if (!props_.contains(key)) {
      fault("has no " + std::string(key));
      return std::nullopt;
    }
    // The readers refuse a value by throwing. Turned into a fault here, the complaint leaves the
    // caller free to check its other props.
    try {
      return read(props_[key]);
    } catch (const std::exception& error) {
      fault(std::string(key) + " is malformed: " + error.what());
      return std::nullopt;
    }
  }
  template <class T>
  std::optional<T> read(const char* key) {
    return read<T>(key, [](const json& value) { return value.get<T>(); });
  }
  // A list of one of the games' enumerations, each by value or by name.
  template <class E>
  std::optional<std::vector<const E*>> readAll(const char* key) {
    // One item that fromJson refuses throws out of the loop and the whole list is dropped, so a
    // caller never gets a list shorter than the one in the props.
    return read<std::vector<const E*>>(key, [](const json& value) {
      if (!value.is_array())
        throw std::invalid_argument("it is no list");
      std::vector<const E*> all;
      for (const auto& item : value)
        all.push_back(&E::fromJson(item));
      return all;
    });
  }

  bool has(const char* key) const { return props_.contains(key); }

  template <class List>
  void expectEntries(const char* key, const List& list, std::size_t count, const char* what) {
    if (list.size() != count) {
      fault(std::string(key) + " has " + std::to_string(list.size()) + " entries for " +
            std::to_string(count) + " " + what);
    }
  }
  template <class List>
  bool expectRounds(const char* key, const List& rounds) {
    // The result tells the caller whether there are rounds to go through.
    if (rounds.empty())
      fault(std::string(key) + " holds no round");
    return !rounds.empty();
  }
  // An index from `first` on that names one of `count` parts.
  void expectIndex(const std::string& key, int index, std::size_t count, int first,
                   const char* what) {
    // With 4 parts, `first` 0 accepts 0 to 3 and `first` 1 accepts 1 to 4. The count is cast to
    // int so that a negative index compares as negative and is refused.
    if (index < first || index >= static_cast<int>(count) + first) {
      fault(key + " names " + std::to_string(index) + " of " + std::to_string(count) + " " + what +
            (first == 0 ? " (from 0)" : ""));
    }
  }

 private:
  json props_;
  const GameRequests::PartCount& parts_;
  GameRequests::Findings findings_;
};

// Messages count rounds from 1 while the loops count from 0: round 0 of "roundsProps" becomes
// "roundsProps[1]".
std::string roundKey(const char* key, std::size_t round) {
  return std::string(key) + "[" + std::to_string(round + 1) + "]";
}

void audioPelmanism(GameCheck& check) {
  const auto cards = check.parts("AUDIO_CARD", 2);
  auto ids = check.read<std::vector<int>>("cardIDs");
  if (!ids)
    return;
  // Two cards share an id, so 6 cards want 3 ids. Doubling the ids instead of halving the cards
  // makes an odd number of cards a fault whatever the list holds.
  if (ids->size() * 2 != cards)
    check.fault("cardIDs has " + std::to_string(ids->size()) + " ids for " + std::to_string(cards) +
                " cards, wants one id per pair");
  // The sound's file name is made from the id: 7 gives "7.mp3".
  for (int id : *ids)
    check.sound(std::to_string(id) + ".mp3");
}

// Shared by the two letter games in the table, which differ here only in the constants of their
// letter part and sound button.
void lettersGame(GameCheck& check, std::string_view part, std::string_view button) {
  check.parts(part, 1);
  check.parts(button, 1, 1);
  auto rounds = check.read<std::vector<tiravo::LettersGameRoundProps>>("roundsProps");
  if (!rounds || !check.expectRounds("roundsProps", *rounds))
    return;
  for (std::size_t i = 0; i < rounds->size(); ++i) {
    const auto& round = (*rounds)[i];
    // The correct letter has to be among the letters shown, or the round could not be answered.
    if (std::find(round.letters.begin(), round.letters.end(), round.correctLetter) ==
        round.letters.end())
      check.fault(roundKey("roundsProps", i) + " does not show its correctLetter");
    check.sound(round.sound);
    check.sound(round.letterSound);
  }
}

void frogLake(GameCheck& check) {
  check.parts("FROG", 1, 1);
  check.parts("LAKE_LABEL", 1, 1);
  check.parts("SOUND_BUTTON", 1, 1);
  const auto flies = check.parts("FLY_WITH_LETTER", 1);
  // These two belong to the frog itself and are needed whatever the rounds hold, so they are added
  // before the rounds are read.
  check.sound(tiravo::Frog::CORRECT_SOUND);
  check.sound(tiravo::Frog::WRONG_SOUND);
  auto rounds = check.read<std::vector<tiravo::FrogGameRoundProps>>("roundsProps");
  if (!rounds || !check.expectRounds("roundsProps", *rounds))
    return;
  for (std::size_t i = 0; i < rounds->size(); ++i) {
    const auto& round = (*rounds)[i];
    // More letters than flies is accepted; the surplus is left out of the next test.
    if (round.letters.size() < flies)
      check.fault(roundKey("roundsProps", i) + " has " + std::to_string(round.letters.size()) +
                  " letters for " + std::to_string(flies) + " flies");
    // Only the first `flies` letters count as shown. With 3 flies, letters A, B, C, D and D the
    // only correct one, the round is a fault. The minimum keeps the iterator inside a list that is
    // too short.
    const auto shown = round.letters.begin() + std::min(flies, round.letters.size());
    // Letters are compared by address, so this relies on equal letters being the same object.
    if (std::none_of(round.letters.begin(), shown, [&](const auto* letter) {
          return std::find(round.correctLetters.begin(), round.correctLetters.end(), letter) !=
                 round.correctLetters.end();
        }))
      check.fault(roundKey("roundsProps", i) + " gives no fly a correct letter");
    check.sound(round.picture->audio());
    for (const auto* letter : round.correctLetters)
      check.sound(letter->audio());
  }
}

void maze(GameCheck& check) {
  const auto custom = check.parts("MAZE_CUSTOM_NODE", 0);
  // Custom nodes share one numbering with the plain ones, so both kinds add up to the range of
  // valid indexes: 5 plain and 2 custom nodes allow 0 to 6.
  const auto nodes = check.parts("MAZE_NODE", 0) + custom;
  const auto labels = check.parts("MAZE_LABEL", 1);
  check.parts("MAZE_PLAYER", 1, 1);
  check.parts("SOUND_BUTTON", 1, 1);
  if (auto pictures = check.readAll<tiravo::MazePicture>("labelsPictures")) {
    check.expectEntries("labelsPictures", *pictures, labels, "labels");
    for (const auto* picture : *pictures)
      check.sound(picture->audio());
  }
  if (auto labelNodes = check.read<std::vector<int>>("labelsNodes")) {
    check.expectEntries("labelsNodes", *labelNodes, labels, "labels");
    for (int node : *labelNodes)
      check.expectIndex("labelsNodes", node, nodes, 0, "nodes");
  }
  // A maze without custom nodes may leave the key out. If the key is there all the same, it is
  // read and has to hold no entries.
  if (custom == 0 && !check.has("customNodesProps"))
    return;
  if (auto customNodes = check.read<std::vector<tiravo::CustomNodeProps>>("customNodesProps")) {
    check.expectEntries("customNodesProps", *customNodes, custom, "custom nodes");
    for (std::size_t i = 0; i < customNodes->size(); ++i) {
      // A neighbour may be a node of either kind, so the index is held against the total, not
      // against the custom nodes alone.
      for (int node : (*customNodes)[i].neighboringNodesIndexes)
        check.expectIndex(roundKey("customNodesProps", i), node, nodes, 0, "nodes");
    }
  }
}

void pictureCubes(GameCheck& check) {
  const auto cubes = check.parts("PICTURE_CUBE", 2);
  check.parts("CUBE_BASE", 2);
  check.parts("CUBES_LETTER_INDICATOR", 1, 1);
  auto rounds = check.read<std::vector<tiravo::PictureCubeRoundProps>>("roundsProps");
  if (!rounds || !check.expectRounds("roundsProps", *rounds))
    return;
  for (std::size_t i = 0; i < rounds->size(); ++i) {
    const auto& round = (*rounds)[i];
    const auto key = roundKey("roundsProps", i);
    // The joined string is a temporary that lives until the call returns, which covers the use of
    // its c_str().
    check.expectEntries((key + ".cubesPictures").c_str(), round.cubesPictures, cubes, "cubes");
    const auto shown = [&](const auto* picture) {
      return std::count(round.cubesPictures.begin(), round.cubesPictures.end(), picture) > 0;
    };
    // The size is tested first, so a pair that is too short or too long is refused whatever
    // pictures it names.
    if (round.correctPair.size() != 2 ||
        !std::all_of(round.correctPair.begin(), round.correctPair.end(), shown))
      check.fault(key + ".correctPair is not two of its cubes' pictures");
    for (const auto* picture : round.cubesPictures)
      check.sound(picture->audio());
    check.sound(round.letter->audio());
  }
}

void puzzleMatch(GameCheck& check) {
  const auto pieces = check.parts("PUZZLE_PIECE", 1);
  check.parts("PUZZLE_PIECES_BASE", 1, 1);
  check.parts("PUZZLE_PIECES_STACK", 1, 1);
  check.parts("PUZZLE_LETTER", 1, 1);
  if (auto sounds = check.read<std::vector<std::string>>("piecesSounds")) {
    check.expectEntries("piecesSounds", *sounds, pieces, "pieces");
    for (const auto& name : *sounds)
      check.sound(name);
  }
  if (auto correct = check.read<std::vector<int>>("correctPieces")) {
    if (correct->empty())
      check.fault("correctPieces names no piece");
    // Pieces are numbered from 1 here, unlike the maze's nodes: with 4 pieces, 1 to 4 are valid
    // and 0 is a fault.
    for (int place : *correct)
      check.expectIndex("correctPieces", place, pieces, 1, "pieces");
  }
  if (auto letter = check.read<std::string>("letterSound"))
    check.sound(*letter);
}

void toyBox(GameCheck& check) {
  const auto toys = check.parts("TOY", 1);
  check.parts("SOUND_BUTTON", 1, 1);
  // The depth list is checked for its length and its names, and no sound is taken from it; the
  // game's sounds come from the rounds.
  if (auto depth = check.readAll<tiravo::ToyType>("toysDepth"))
    check.expectEntries("toysDepth", *depth, toys, "toys");
  auto rounds = check.read<std::vector<tiravo::ToyBoxRoundProps>>("roundsProps");
  if (!rounds || !check.expectRounds("roundsProps", *rounds))
    return;
  for (std::size_t i = 0; i < rounds->size(); ++i) {
    if ((*rounds)[i].correctToys.empty())
      check.fault(roundKey("roundsProps", i) + " names no toy");
    check.sound((*rounds)[i].roundSound);
  }
}

void toy(GameCheck& check) {
  // The reader is passed in because the value wanted is the address of the toy type, which the
  // plain get<T>() form does not give.
  if (auto type = check.read<const tiravo::ToyType*>(
          "type", [](const json& value) { return &tiravo::ToyType::fromJson(value); }))
    check.sound((*type)->audio());
}

void wheel(GameCheck& check) {
  check.parts("WHEEL", 1, 1);
  check.parts("IGUANA", 1, 1);
  check.parts("DOG_JUGGLER", 1, 1);
  check.parts("SOUND_BUTTON", 1, 1);
  if (auto pictures = check.readAll<tiravo::WheelPicture>("wheelPictures")) {
    if (pictures->empty())
      check.fault("wheelPictures holds no picture");
    // Every picture's sound is collected, since the wheel's props have no rounds that would narrow
    // them down.
    for (const auto* picture : *pictures)
      check.sound(picture->audio());
  }
}

using Check = void (*)(GameCheck&);

// Built on the first call and kept for the whole run. The keys are views of string literals, so
// they stay valid as long as the table. A new game needs an entry here, which makes covers() and
// check() know it together.
const std::map<std::string_view, Check, std::less<>>& checks() {
  static const std::map<std::string_view, Check, std::less<>> table{
      {"AUDIO_PELMANISM", audioPelmanism},
      {"BALLOONS_GAME",
       [](GameCheck& check) { lettersGame(check, "LETTER_BALLOON", "SOUND_BUTTON"); }},
      {"LETTER_BUBBLES_GAME",
       [](GameCheck& check) { lettersGame(check, "LETTER_BUBBLE", "FISH_AUDIO_BUTTON"); }},
      {"FROG_LAKE_GAME", frogLake},
      {"MAZE_GAME", maze},
      {"PICTURE_CUBES_GAME", pictureCubes},
      {"PUZZLE_MATCH", puzzleMatch},
      {"TOY_BOX_GAME", toyBox},
      {"TOY", toy},
      {"WHEEL_GAME", wheel},
  };
  return table;
}

}  // namespace

bool GameRequests::covers(std::string_view constant) {
  return checks().contains(constant);
}

GameRequests::Findings GameRequests::check(std::string_view constant, const nlohmann::json& props,
                                           const PartCount& parts) {
  // The GameCheck keeps a reference to `parts`, which is sound because both end their work within
  // this call.
  GameCheck check(props, parts);
  // A constant without an entry gives empty findings, not a fault; covers() is how a caller tells
  // the two apart.
  if (auto found = checks().find(constant); found != checks().end())
    found->second(check);
  return std::move(check).findings();
}

}  // namespace tools
