/*
 * Ties the written name of each library constant to the class name the constant holds, together
 * with two flags, and finds a row from either name. Both lookups scan the same compile-time table
 * and hand out a copy of the row, or nothing when no row matches. Nothing here changes while the
 * program runs, so lookups can come in any order.
 */
#include "tools/ContentCatalogue.h"

#include <algorithm>
#include <array>

#include "course/library/Library.h"

namespace tools {

namespace {

using tiravo::Library;

// Gives the third value of a row a readable name. A row that leaves it out, such as SOUND_BUTTON,
// takes the default of CatalogueEntry and counts as a plain request.
constexpr bool kController = true;
// Names the fourth value, which TRACE_OBJECT_SEGMENT alone sets. Values are matched by position,
// so kController has to be written before it; both are plain true values, and the compiler would
// not notice them swapped.
constexpr bool kSelfIndex = true;

// The array takes its size and element type from the rows, so a new row needs no count to be
// changed, but each must spell out CatalogueEntry. The name in quotes and the constant beside it
// are written separately and the compiler does not compare them: a slip in the quotes still
// builds, and byConstant then misses the row. Give each name one row, because a lookup stops at
// the first match. The order of the rows has no other effect.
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
    // The components no course movie places yet. Parts drawn by the library are plain
    // requests, sized by their symbol; those drawn by what content places in them are
    // controllers, as are the components that gather parts.
    CatalogueEntry{"INTERACTIVE_ANIMATING_MC", Library::INTERACTIVE_ANIMATING_MC, kController},
    CatalogueEntry{"AUDIO_DEPENDENT_CONTAINER", Library::AUDIO_DEPENDENT_CONTAINER, kController},
    CatalogueEntry{"SOUND_BUTTON", Library::SOUND_BUTTON},
    CatalogueEntry{"RETURN_BUTTON", Library::RETURN_BUTTON},
    CatalogueEntry{"LISTEN_POINT_REPEAT", Library::LISTEN_POINT_REPEAT, kController},
    CatalogueEntry{"ANIMATING_LETTER", Library::ANIMATING_LETTER, kController},
    CatalogueEntry{"ANIMATING_IMAGE", Library::ANIMATING_IMAGE, kController},
    CatalogueEntry{"ANIMATING_LABEL", Library::ANIMATING_LABEL, kController},
    CatalogueEntry{"STORY_CONTROLLER", Library::STORY_CONTROLLER, kController},
    CatalogueEntry{"STORY_PART", Library::STORY_PART, kController},
    CatalogueEntry{"STORY_BUBBLE", Library::STORY_BUBBLE, kController},
    CatalogueEntry{"IMAGE_WITH_SOUND", Library::IMAGE_WITH_SOUND, kController},
    CatalogueEntry{"COLOR_BUTTON_WITH_CONTENT", Library::COLOR_BUTTON_WITH_CONTENT, kController},
    CatalogueEntry{"COLOR_EXERCISE", Library::COLOR_EXERCISE, kController},
    CatalogueEntry{"COLOR_EXERCISE_WITH_ID", Library::COLOR_EXERCISE_WITH_ID, kController},
    CatalogueEntry{"COLORABLE_OBJECT_WITH_ID", Library::COLORABLE_OBJECT_WITH_ID, kController},
    CatalogueEntry{"KARAOKE_DOT", Library::KARAOKE_DOT},
    CatalogueEntry{"KARAOKE_GUIDE", Library::KARAOKE_GUIDE, kController},
    CatalogueEntry{"KARAOKE_GUIDES_GROUP", Library::KARAOKE_GUIDES_GROUP, kController},
    CatalogueEntry{"KARAOKE_SONG_CONTROLLER", Library::KARAOKE_SONG_CONTROLLER, kController},
    CatalogueEntry{"KARAOKE_CONTROLLER", Library::KARAOKE_CONTROLLER, kController},
    CatalogueEntry{"SONG", Library::SONG, kController},
    CatalogueEntry{"ANIMATING_SONG_MC", Library::ANIMATING_SONG_MC, kController},
    // Wires its animation as a controller does, over the library drawing it is made with.
    CatalogueEntry{"MUSICBOX", Library::MUSICBOX, kController},
    CatalogueEntry{"PICTURE_DICTIONARY", Library::PICTURE_DICTIONARY, kController},
    CatalogueEntry{"DICTIONARY_ITEM", Library::DICTIONARY_ITEM, kController},
    CatalogueEntry{"AUDIO_PELMANISM", Library::AUDIO_PELMANISM, kController},
    CatalogueEntry{"AUDIO_CARD", Library::AUDIO_CARD},
    CatalogueEntry{"PUZZLE_MATCH", Library::PUZZLE_MATCH, kController},
    CatalogueEntry{"PUZZLE_PIECE", Library::PUZZLE_PIECE, kController},
    CatalogueEntry{"PUZZLE_PIECES_BASE", Library::PUZZLE_PIECES_BASE},
    CatalogueEntry{"PUZZLE_PIECES_STACK", Library::PUZZLE_PIECES_STACK},
    CatalogueEntry{"PUZZLE_LETTER", Library::PUZZLE_LETTER, kController},
    CatalogueEntry{"FISH_AUDIO_BUTTON", Library::FISH_AUDIO_BUTTON},
    CatalogueEntry{"LETTER_BUBBLE", Library::LETTER_BUBBLE},
    CatalogueEntry{"LETTER_BUBBLES_GAME", Library::LETTER_BUBBLES_GAME, kController},
    CatalogueEntry{"PICTURE_CUBE", Library::PICTURE_CUBE},
    CatalogueEntry{"CUBES_LETTER_INDICATOR", Library::CUBES_LETTER_INDICATOR},
    CatalogueEntry{"CUBE_BASE", Library::CUBE_BASE},
    CatalogueEntry{"PICTURE_CUBES_GAME", Library::PICTURE_CUBES_GAME, kController},
    CatalogueEntry{"MAZE_LABEL", Library::MAZE_LABEL},
    CatalogueEntry{"MAZE_PLAYER", Library::MAZE_PLAYER},
    CatalogueEntry{"MAZE_NODE", Library::MAZE_NODE},
    CatalogueEntry{"MAZE_CUSTOM_NODE", Library::MAZE_CUSTOM_NODE},
    CatalogueEntry{"MAZE_GAME", Library::MAZE_GAME, kController},
    CatalogueEntry{"WHEEL_GAME", Library::WHEEL_GAME, kController},
    CatalogueEntry{"IGUANA", Library::IGUANA},
    CatalogueEntry{"DOG_JUGGLER", Library::DOG_JUGGLER},
    CatalogueEntry{"WHEEL", Library::WHEEL},
    CatalogueEntry{"LETTER_BALLOON", Library::LETTER_BALLOON},
    CatalogueEntry{"BALLOONS_GAME", Library::BALLOONS_GAME, kController},
    CatalogueEntry{"FROG_LAKE_GAME", Library::FROG_LAKE_GAME, kController},
    CatalogueEntry{"FROG", Library::FROG},
    CatalogueEntry{"FLY_WITH_LETTER", Library::FLY_WITH_LETTER},
    CatalogueEntry{"LAKE_LABEL", Library::LAKE_LABEL},
    CatalogueEntry{"TOY_BOX_GAME", Library::TOY_BOX_GAME, kController},
    CatalogueEntry{"TOY", Library::TOY, kController},
    CatalogueEntry{"MAGNIFYING_GLASS", Library::MAGNIFYING_GLASS},
};

}  // namespace

// Finds the row for a constant's name as written in the table, without any "Library::" in front.
// The whole name must match, including case: "WHEEL" finds its own row and not WHEEL_GAME, while
// "wheel" or "LESSON" finds none.
std::optional<CatalogueEntry> ContentCatalogue::byConstant(std::string_view constant) {
  // A linear scan is used because the rows are grouped by subject, not sorted; a binary search
  // would need them in name order. The view is captured by value, which copies no text, and is
  // read only during this call.
  auto found = std::find_if(kEntries.begin(), kEntries.end(),
                            [constant](const auto& entry) { return entry.constant == constant; });
  // The end iterator must be ruled out before it is dereferenced. The row is wrapped in an
  // optional because the two arms of the conditional need a common type, which std::nullopt and a
  // bare row do not have. The caller gets a copy and cannot alter the table through it.
  return found == kEntries.end() ? std::nullopt : std::optional(*found);
}

// The opposite direction: takes the class name a Library constant holds and leads back to the row,
// and so to the constant's written name and flags. Passing the value of Library::TOY, for
// instance, compares it with the second value of each row, not with "TOY".
std::optional<CatalogueEntry> ContentCatalogue::byClassName(std::string_view className) {
  // If two constants held the same class name, the upper row would answer for both, so class names
  // have to be as distinct as the constants for this direction to be exact.
  auto found = std::find_if(kEntries.begin(), kEntries.end(), [className](const auto& entry) {
    return entry.className == className;
  });
  // An empty result means that the class is not in the catalogue. It is an ordinary answer and not
  // an error, so callers have to test it before reading a field.
  return found == kEntries.end() ? std::nullopt : std::optional(*found);
}

}  // namespace tools
