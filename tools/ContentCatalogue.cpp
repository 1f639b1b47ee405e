#include "tools/ContentCatalogue.h"

#include <algorithm>
#include <array>

#include "course/library/Library.h"

namespace tools {

namespace {

using tiravo::Library;

constexpr bool kController = true;
constexpr bool kSelfIndex = true;

constexpr std::array kEntries{
    CatalogueEntry{"HOME_MENU_ACTIVITY", Library::HOME_MENU_ACTIVITY, kController},
    CatalogueEntry{"LESSON_MENU", Library::LESSON_MENU, kController},
    CatalogueEntry{"LESSON_NAVI_BUTTON", Library::LESSON_NAVI_BUTTON},
    CatalogueEntry{"LETS_WRITE_MENU", Library::LETS_WRITE_MENU, kController},
    CatalogueEntry{"BUTTON_WITH_SOUND", Library::BUTTON_WITH_SOUND, kController},
    CatalogueEntry{"SOLUTION_BUTTON", Library::SOLUTION_BUTTON},
    CatalogueEntry{"ANIMATING_TRACE", Library::ANIMATING_TRACE, kController},
    CatalogueEntry{"LETTERS_TRACE_CONTROLLER", Library::LETTERS_TRACE_CONTROLLER, kController},
    CatalogueEntry{"TRACE_OBJECTS_CONTROLLER", Library::TRACE_OBJECTS_CONTROLLER, kController},
    CatalogueEntry{"TRACE_OBJECT", Library::TRACE_OBJECT, kController},
    CatalogueEntry{"TRACE_OBJECT_SEGMENT", Library::TRACE_OBJECT_SEGMENT, kController, kSelfIndex},
    CatalogueEntry{"TRACE_PATH_CONTAINER", Library::TRACE_PATH_CONTAINER, kController},
    CatalogueEntry{"BOUND_INDICATOR", Library::BOUND_INDICATOR},
    CatalogueEntry{"COLOR_EXERCISE_WITH_SOLUTION", Library::COLOR_EXERCISE_WITH_SOLUTION,
                   kController},
    CatalogueEntry{"COLOR_PALETTE", Library::COLOR_PALETTE, kController},
    CatalogueEntry{"COLOR_BUTTON", Library::COLOR_BUTTON},
    CatalogueEntry{"COLORABLE_OBJECT", Library::COLORABLE_OBJECT, kController},
    CatalogueEntry{"MCHOICE_EXERCISE", Library::MCHOICE_EXERCISE, kController},
    CatalogueEntry{"MCHOICE_SENTENCE", Library::MCHOICE_SENTENCE, kController},
    CatalogueEntry{"MCHOICE", Library::MCHOICE, kController},
    CatalogueEntry{"TAP_TAP", Library::TAP_TAP, kController},
    CatalogueEntry{"TAP_ANSWER", Library::TAP_ANSWER, kController},
    CatalogueEntry{"TAP_ANSWER_WITH_SOUND", Library::TAP_ANSWER_WITH_SOUND, kController},
    CatalogueEntry{"TAP_SLOT", Library::TAP_SLOT, kController},
};

}  // namespace

std::optional<CatalogueEntry> ContentCatalogue::byConstant(std::string_view constant) {
  auto found = std::find_if(kEntries.begin(), kEntries.end(),
                            [constant](const auto& entry) { return entry.constant == constant; });
  return found == kEntries.end() ? std::nullopt : std::optional(*found);
}

std::optional<CatalogueEntry> ContentCatalogue::byClassName(std::string_view className) {
  auto found = std::find_if(kEntries.begin(), kEntries.end(), [className](const auto& entry) {
    return entry.className == className;
  });
  return found == kEntries.end() ? std::nullopt : std::optional(*found);
}

}  // namespace tools
