/*
 * Turns a movie's path into a new title bar mode by a chain of substring tests, tried from top to
 * bottom. The path and its depth are worked out once and shared by the tests. Some sections have a
 * mode of their own below the menu and a one-line generic title at the menu, while the named
 * sections use the generic title at both depths.
 */
#include "course/utils/TitlebarModeResolver.h"

#include <string>
#include <string_view>

#include "course/display/titlebar/modes/ModeClear.h"
#include "course/display/titlebar/modes/ModeGeneric.h"
#include "course/display/titlebar/modes/ModeLetsWrite.h"
#include "course/display/titlebar/modes/ModePictureDictionary.h"
#include "course/display/titlebar/modes/ModeReview.h"
#include "course/display/titlebar/modes/ModeStorytime.h"
#include "course/display/titlebar/modes/ModeUnit.h"
#include "course/display/titlebar/modes/ModeUnitLesson.h"

namespace tiravo {

namespace {

// A movie inside a section's sub-folder: content folder, section, sub-folder, file name.
constexpr std::size_t kPartsBelowMenu = 4;

// The named sections that show their name on one line at every depth.
struct NamedSection {
  std::string_view folder;
  const char* title;
};
constexpr NamedSection kNamedSections[] = {{"{The Alphabet}", "The Alphabet"},
                                           {"{Letter Sounds}", "Letter Sounds"},
                                           {"{Songs}", "Songs"},
                                           {"{Extra Check}", "Extra Check"}};

std::shared_ptr<toolkit::IModeBehaviour> generic(std::string title) {
  auto mode = std::make_shared<ModeGeneric>();
  mode->setData(std::move(title));
  return mode;
}

}  // namespace

std::shared_ptr<toolkit::IModeBehaviour> TitlebarModeResolver::resolveModeFromData(
    const std::any& data) {
  // The pointer form of any_cast gives null instead of throwing when the data holds another type,
  // even a const char*. The empty path used then passes no test and ends at ModeClear.
  const auto* text = std::any_cast<std::string>(&data);
  const std::string path = text ? *text : std::string();
  const bool belowMenu = TitlebarMode::partsOf(path).size() >= kPartsBelowMenu;
  const auto has = [&path](std::string_view part) { return path.find(part) != std::string::npos; };

  // Tested before "Review", so a path holding both words gets a unit mode; reordering the tests
  // would change such paths.
  if (has("Unit")) {
    if (belowMenu)
      return std::make_shared<ModeUnitLesson>();
    return std::make_shared<ModeUnit>();
  }
  if (has("{Storytime}"))
    return std::make_shared<ModeStorytime>();
  if (has("Review"))
    return belowMenu ? std::make_shared<ModeReview>() : generic("Review");
  if (has("{Picture Dictionary}"))
    return belowMenu ? std::make_shared<ModePictureDictionary>() : generic("Picture Dictionary");
  for (const auto& section : kNamedSections) {
    if (has(section.folder))
      return generic(section.title);
  }
  if (has("Let's Write"))
    return std::make_shared<ModeLetsWrite>();
  return std::make_shared<ModeClear>();
}

}  // namespace tiravo
