/*
 * Checks the requests of a movie: whether each names a catalogue constant, carries the right flags
 * and holds the children and props its component needs. validateFile() reads the file and passes
 * it to validate(), which runs a MovieValidation over every symbol. The requests that GameRequests
 * covers are handed to it with a callback that counts children; the other controllers with rules
 * are checked here. Faults and sound names gather in one report, and a fault in one symbol does
 * not keep the next from being checked.
 */
#include "tools/RequestValidator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/movie/MovieReader.h"
#include "tools/ContentCatalogue.h"
#include "tools/GameRequests.h"

namespace tools {

namespace {

using nlohmann::json;
using platform::MovieData;
using platform::PlaceholderSetup;
using platform::SymbolData;

// The first setup call of the first frame decides; later frames are not searched. The pointer
// leads into the symbol and lasts as long as the movie. Null means that the symbol is no request.
const PlaceholderSetup* setupOf(const SymbolData& symbol) {
  if (symbol.frames.empty())
    return nullptr;
  for (const auto& call : symbol.frames[0].calls) {
    if (const auto* setup = std::get_if<PlaceholderSetup>(&call))
      return setup;
  }
  return nullptr;
}

// A direct child of a placeholder symbol, as its component will find it.
struct Child {
  const SymbolData* symbol = nullptr;  // null for a drawing, text or bitmap
  std::string constant;                // the catalogue constant of a placeholder child
};

class MovieValidation {
 public:
  // Both arguments are kept by reference and have to outlive the object; validate() creates it and
  // runs it in one expression.
  MovieValidation(const MovieData& movie, const std::string& file) : movie_(movie), file_(file) {}

  RequestReport run() {
    for (const auto& symbol : movie_.symbols) {
      if (const auto* setup = setupOf(symbol))
        request(symbol, *setup);
      pageAudio(symbol);
    }
    // The report is moved out, so run() is good for one call.
    return std::move(report_);
  }

 private:
  // The frame-1 children of the symbol in display order, bottom first.
  std::vector<Child> childrenOf(const SymbolData& symbol) const {
    // Pointers are sorted by depth in place of the placements themselves, because the movie is
    // const and its order has to stay. Needs a first frame, which the symbols passed in have,
    // since setupOf() found a setup in it.
    std::vector<const platform::PlacementData*> placements;
    for (const auto& placement : symbol.frames[0].placements)
      placements.push_back(&placement);
    std::sort(placements.begin(), placements.end(),
              [](const auto* a, const auto* b) { return a->depth < b->depth; });
    std::vector<Child> children;
    for (const auto* placement : placements) {
      Child child;
      if (const auto* instance = std::get_if<platform::SymbolInstance>(&placement->content)) {
        child.symbol = &movie_.symbols[instance->index];
        // A symbol without a setup keeps an empty constant, so it counts as a drawing in the
        // checks below.
        if (const auto* setup = setupOf(*child.symbol)) {
          auto entry = ContentCatalogue::byClassName(setup->componentType);
          // A class the catalogue lacks keeps its own name, so the child still counts as a request
          // and is not taken for a drawing.
          child.constant = entry ? std::string(entry->constant) : setup->componentType;
        }
      }
      children.push_back(child);
    }
    return children;
  }

  // Children come back in display order. The kinds asked for are not empty, so drawings never
  // match and the pointers returned are not null.
  static std::vector<const SymbolData*> ofKind(const std::vector<Child>& children,
                                               std::initializer_list<std::string_view> kinds) {
    std::vector<const SymbolData*> found;
    for (const auto& child : children) {
      if (std::find(kinds.begin(), kinds.end(), child.constant) != kinds.end())
        found.push_back(child.symbol);
    }
    return found;
  }

  void fault(const SymbolData& symbol, const std::string& what) {
    report_.faults.push_back(file_ + ": symbol " + symbol.name + ": " + what);
  }

  // The list under `key`, or an empty one when the props lack it.
  json listAt(const SymbolData& symbol, const json& props, const char* key) {
    // A missing key is no fault by itself: the empty list then fails the count check if there are
    // children to match, and passes if there are none.
    if (!props.is_object() || !props.contains(key))
      return json::array();
    if (!props[key].is_array()) {
      fault(symbol, std::string(key) + " is no list");
      return json::array();
    }
    return props[key];
  }

  void expectEntries(const SymbolData& symbol, const json& list, const char* key,
                     std::size_t children, const char* what) {
    if (list.size() != children) {
      fault(symbol, std::string(key) + " has " + std::to_string(list.size()) + " entries for " +
                        std::to_string(children) + " " + what);
    }
  }

  void expectPositions(const SymbolData& symbol, const json& positions, const std::string& key,
                       std::size_t count, const char* what) {
    // Positions count from 1: with 3 choices, 1 to 3 pass, while 0, 4, 2.5 and "2" are faults. The
    // integer test comes first because get() would throw on a string. dump() prints the value as
    // it was written, whatever its type.
    for (const auto& position : positions) {
      if (!position.is_number_integer() || position.get<long long>() < 1 ||
          position.get<long long>() > static_cast<long long>(count)) {
        fault(symbol, key + " names position " + position.dump() + " of " + std::to_string(count) +
                          " " + what);
      }
    }
  }

  void expectCount(const SymbolData& symbol, const std::vector<Child>& children,
                   std::string_view kind, std::size_t least, std::size_t most) {
    auto count = ofKind(children, {kind}).size();
    if (count < least || count > most) {
      std::string wanted =
          least == most ? std::to_string(least) : std::to_string(least) + " or more";
      fault(symbol, "holds " + std::to_string(count) + " " + std::string(kind) +
                        " requests, wants " + wanted);
    }
  }

  // Walks the props to any depth and takes strings only under the known keys, so
  // {"answersSettings": [{"sound": "a.mp3"}]} gives "a.mp3" while a caption beside it gives
  // nothing.
  void collectSounds(const json& value) {
    if (value.is_object()) {
      for (const auto& [key, item] : value.items()) {
        if ((key == "sound" || key == "soundOnComplete" || key == "audio") && item.is_string() &&
            !item.get<std::string>().empty())
          report_.sounds.insert(item.get<std::string>());
        else if ((key == "correctSounds" || key == "sounds") && item.is_array())
          for (const auto& name : item) {
            // Entries that are no string or are empty are passed over, so a list can leave a place
            // without a sound.
            if (name.is_string() && !name.get<std::string>().empty())
              report_.sounds.insert(name.get<std::string>());
          }
        else
          collectSounds(item);
      }
    } else if (value.is_array()) {
      for (const auto& item : value)
        collectSounds(item);
    }
  }

  // The movie's per-page audio-player sources, set on its props, are its own sounds too.
  void pageAudio(const SymbolData& symbol) {
    // Looks at every frame, unlike setupOf(), because each page can set a list of its own.
    for (const auto& frame : symbol.frames) {
      for (const auto& call : frame.calls) {
        const auto* set = std::get_if<platform::SetPropCall>(&call);
        if (!set || set->key != "audio")
          continue;
        if (!set->value.is_array()) {
          fault(symbol, "audio is no list");
          continue;
        }
        for (const auto& track : set->value) {
          if (track.is_string() && !track.get<std::string>().empty())
            report_.sounds.insert(track.get<std::string>());
        }
      }
    }
  }

  void request(const SymbolData& symbol, const PlaceholderSetup& setup) {
    auto entry = ContentCatalogue::byClassName(setup.componentType);
    if (!entry) {
      fault(symbol, "asks for " + setup.componentType + ", which is no catalogue constant");
      // Without a catalogue entry there are no flags or rules to compare with, so the request ends
      // here.
      return;
    }
    if (setup.isController != entry->isController || setup.addToSelfIndex != entry->addToSelfIndex)
      fault(symbol, std::string(entry->constant) + " requested with the wrong flags");
    // Comes before the controller test, so the sounds of plain requests are reported too.
    collectSounds(setup.props);
    if (!setup.isController)
      return;
    const auto children = childrenOf(symbol);
    const auto& props = setup.props;
    const std::string_view kind = entry->constant;
    if (GameRequests::covers(kind)) {
      // The callback refers to `children`, which outlives the call.
      auto found = GameRequests::check(kind, props, [&children](std::string_view part) {
        return ofKind(children, {part}).size();
      });
      for (const auto& what : found.faults)
        fault(symbol, what);
      // Adds to the names that collectSounds() found; a name already in the report stays there
      // once.
      report_.sounds.merge(found.sounds);
      return;
    }
    if (kind == "TAP_TAP") {
      // Both kinds of answer share one settings list: 3 TAP_ANSWER and 1 TAP_ANSWER_WITH_SOUND
      // want 4 entries.
      auto answers = ofKind(children, {"TAP_ANSWER", "TAP_ANSWER_WITH_SOUND"}).size();
      expectEntries(symbol, listAt(symbol, props, "answersSettings"), "answersSettings", answers,
                    "answers");
      expectEntries(symbol, listAt(symbol, props, "slotsSettings"), "slotsSettings",
                    ofKind(children, {"TAP_SLOT"}).size(), "slots");
      expectCount(symbol, children, "SOLUTION_BUTTON", 1, 1);
    } else if (kind == "MCHOICE_EXERCISE") {
      auto rows = ofKind(children, {"MCHOICE_SENTENCE"});
      auto settings = listAt(symbol, props, "settings");
      expectEntries(symbol, settings, "settings", rows.size(), "rows");
      // Rows and settings are paired by position, rows from the bottom up. The smaller size bounds
      // the loop, since a mismatch has been reported but has not ended the check.
      for (std::size_t row = 0; row < std::min(rows.size(), settings.size()); ++row) {
        // The choices are children of the row's symbol, one level below this exercise.
        auto choices = ofKind(childrenOf(*rows[row]), {"MCHOICE"}).size();
        auto correct = listAt(symbol, settings[row], "correctChoices");
        auto key = "settings[" + std::to_string(row + 1) + "].correctChoices";
        expectPositions(symbol, correct, key, choices, "choices");
        // Fewer sounds than correct choices is accepted; only a surplus is a fault.
        if (listAt(symbol, settings[row], "correctSounds").size() > correct.size())
          fault(symbol, "settings[" + std::to_string(row + 1) +
                            "] has more correctSounds than correct choices");
      }
      expectCount(symbol, children, "SOLUTION_BUTTON", 1, 1);
    } else if (kind == "COLOR_EXERCISE_WITH_SOLUTION") {
      expectPositions(symbol, listAt(symbol, props, "correctObjects"), "correctObjects",
                      ofKind(children, {"COLORABLE_OBJECT"}).size(), "colourable objects");
      expectCount(symbol, children, "COLOR_PALETTE", 1, 1);
      expectCount(symbol, children, "SOLUTION_BUTTON", 1, 1);
      // Children run bottom first, so the search from the back meets the topmost request, passing
      // over drawings laid above it.
      auto last = std::find_if(children.rbegin(), children.rend(),
                               [](const Child& child) { return !child.constant.empty(); });
      if (last != children.rend() && last->constant == "COLOR_PALETTE")
        fault(symbol, "its COLOR_PALETTE is the topmost request, so it wires after the exercise");
    } else if (kind == "COLOR_PALETTE") {
      expectEntries(symbol, listAt(symbol, props, "colorsOrder"), "colorsOrder",
                    ofKind(children, {"COLOR_BUTTON"}).size(), "colour buttons");
    } else if (kind == "LESSON_MENU") {
      expectCount(symbol, children, "LESSON_NAVI_BUTTON", 4, 4);
      // An empty constant marks a child that is no request, which is what the picture has to be; a
      // request at the bottom is a fault.
      if (children.empty() || !children.front().constant.empty())
        fault(symbol, "wants the menu picture as its first child");
    } else if (kind == "TRACE_OBJECT_SEGMENT") {
      expectCount(symbol, children, "BOUND_INDICATOR", 2, 2);
      expectCount(symbol, children, "TRACE_PATH_CONTAINER", 1, SIZE_MAX);
    } else if (kind == "TRACE_OBJECT") {
      expectCount(symbol, children, "TRACE_OBJECT_SEGMENT", 1, SIZE_MAX);
    } else if (kind == "TRACE_OBJECTS_CONTROLLER") {
      expectCount(symbol, children, "TRACE_OBJECT", 1, SIZE_MAX);
    } else if (kind == "MCHOICE_SENTENCE") {
      expectCount(symbol, children, "MCHOICE", 1, SIZE_MAX);
    }
  }

  const MovieData& movie_;
  const std::string& file_;
  RequestReport report_;
};

}  // namespace

RequestReport RequestValidator::validate(const MovieData& movie, const std::string& file) {
  return MovieValidation(movie, file).run();
}

RequestReport RequestValidator::validateFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return {{file + ": cannot be read"}, {}};
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  // A bare name such as "movie.json" has an empty parent path, so the bitmaps are then looked for
  // in the current folder.
  auto folder = std::filesystem::path(file).parent_path().string();
  auto read = platform::MovieReader::read(
      bytes, file, platform::MovieReader::bitmapsIn(folder.empty() ? "." : folder));
  // A movie that cannot be read gives a report of that one fault and no sounds. Past this test the
  // result holds a MovieData, as the std::get below needs.
  if (const auto* error = std::get_if<platform::MovieError>(&read))
    return {{error->message()}, {}};
  return validate(std::get<MovieData>(read), file);
}

}  // namespace tools
