/*
 * Fills the course's settings sheet once, in the constructor, and afterwards only hands values in
 * and out by name. Small helpers generate the repetitive menu lists, so that the unit numbers and
 * letter pairs are each written in one place. Fixed settings are declared as constants, while
 * values that arrive during a run are declared as variables.
 */
#include "course/props/TiravoProps1a.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tiravo {

namespace {

// The extension of the course's movie files.
constexpr const char* kMovieExtension = ".movie";

// The number follows the prefix directly, so the prefix brings its own space: "Unit " gives "Unit
// 1" to "Unit 13".
std::vector<std::string> units(const char* prefix) {
  std::vector<std::string> names;
  for (int unit = 1; unit <= 13; ++unit)
    names.push_back(prefix + std::to_string(unit));
  return names;
}

std::vector<std::string> bracedUnits() {
  std::vector<std::string> names;
  for (const auto& unit : units("Unit "))
    names.push_back("{" + unit + "}");
  return names;
}

// The first list is taken by value, so appending to it leaves a shared list such as kLetterPairs
// unchanged. Order is kept: the entries of first, then those of rest.
std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

const std::vector<std::string> kLetterPairs = {"Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg",
                                               "Hh", "Ii", "Jj", "Kk", "Ll", "Mm"};

}  // namespace

TiravoProps1a::TiravoProps1a() : fields_("TiravoProps1a") {
  // The order of a menu list is the order of its joined parts: HOME_MENU_PATHS has 13 braced units
  // and then 5 extras, 18 entries in all. File names start from a std::string because two C
  // strings cannot be added with +.
  fields_.constant("WIDTH", 1024)
      .constant("HEIGHT", 768)
      .constant("SWF_HEIGHT", 768)
      .constant("FRAME_RATE", 24)
      .constant("COLOR", std::uint32_t{0xFFA621})
      .constant("STAGE_COLOR", std::uint32_t{0xDDFAFB})
      .constant("LIBRARY", std::string("library") + kMovieExtension)
      .constant("EXTERNAL_SWF_FOLDER", "externalSWF")
      .constant("DEFAULT_SWF_NAME", std::string("root") + kMovieExtension)
      .constant("BUTTONBAR_SUBMENU_DISABLED", true)
      .variable("isDesktop", false)
      .variable("hasTouchscreen", false)
      .variable("stageRef")
      .variable("os")
      .variable("main")
      .variable("pathToRoot")
      .variable("currentSWFPath")
      .constant("HOME_MENU_PATHS",
                joined(bracedUnits(), {"{Storytime}", "{Review}", "{Extra Check}", "{The Alphabet}",
                                       "{Activity Book}"}))
      .constant("SONG_MENU_PATHS", joined(kLetterPairs, {"The Alphabet"}))
      .constant("HOME_ACTIVITY_MENU_PATHS",
                joined(bracedUnits(), {"{Review 1}", "{Review 2}", "{Review 3}", "{Let's Write}"}))
      .constant("ACTIVITY_MENU_PATHS", joined(units("Unit "), {"Review 1", "Review 2", "Review 3"}))
      .constant("LETS_WRITE_LETTERS", std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G",
                                                               "H", "I", "J", "K", "L", "M"})
      .constant("REVIEW_LETTERS", std::vector<std::string>{"(Aa, Bb, Cc, Dd)", "(Ee, Ff, Gg, Hh)",
                                                           "(Ii, Jj, Kk, Ll, Mm)"})
      .constant("DICTIONARY_LETTERS", kLetterPairs);
}

}  // namespace tiravo
