/*
 * Turns the listed positions into a flag on each area, which then decides both whether a tap is
 * accepted and whether the area counts as solved. The chosen colour plays no part in the judging.
 * The solution goes back to the list itself and paints by position.
 */
#include "course/containers/exercises/color/ColorExerciseWithSolution.h"

#include <algorithm>

#include "course/containers/exercises/color/ColorPalette.h"
#include "course/containers/exercises/color/ColorableObject.h"
#include "toolkit/utils/Randomizer.h"

namespace tiravo {

const platform::ClassInfo& ColorExerciseWithSolution::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.exercises.color.ColorExerciseWithSolution",
      &ColorExercise::staticClassInfo());
  return info;
}

const vellin::PropertyTable& ColorExerciseWithSolution::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &ColorExercise::staticPropertyTable(),
      {vellin::PropertyTable::setter("correctObjects",
                                     &ColorExerciseWithSolution::setCorrectObjects)});
  return table;
}

void ColorExerciseWithSolution::initWithComponents() {
  ColorExercise::initWithComponents();
  const auto all = areas();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Positions count from 1: the list {1, 3} on a page of three areas flags indexes 0 and 2 and
    // clears the flag of index 1.
    const auto position = static_cast<std::int32_t>(i + 1);
    all[i]->isCorrect = std::find(_correctObjects.begin(), _correctObjects.end(), position) !=
                        _correctObjects.end();
  }
}

void ColorExerciseWithSolution::paintArea(ColorableObject& area, std::uint32_t color) {
  if (area.isCorrect) {
    paintAccepted(area, color);
  } else {
    playSound(false);
  }
}

bool ColorExerciseWithSolution::solvableUpdated(ISolvable& solvable) {
  const bool solved = ColorExercise::solvableUpdated(solvable);
  if (solved) {
    stopPainting();
  } else {
    // Activating the palette again clears the glow but keeps the chosen colour, so the learner can
    // paint on without choosing anew.
    if (palette)
      palette->activate();
    activateColorables();
  }
  return solved;
}

void ColorExerciseWithSolution::showExerciseSolution() {
  const auto all = areas();
  // Both cases yield a temporary, a copy of the palette's list or an empty one, and the reference
  // keeps it alive until the function ends.
  const auto& colors = palette ? palette->colorsOrder : std::vector<std::uint32_t>();
  for (const auto position : _correctObjects) {
    // Checked before the casts below, since position 0 would otherwise wrap to a huge index. An
    // empty colour list leaves the areas as they are.
    if (colors.empty() || position < 1 || static_cast<std::size_t>(position) > all.size())
      continue;
    // Drawn anew for each area, so two areas may share a colour; six colours give the bounds 0 and
    // 5.
    const auto drawn = toolkit::Randomizer::getRandomInt(0, static_cast<int>(colors.size()) - 1);
    all[static_cast<std::size_t>(position - 1)]->setColor(colors[static_cast<std::size_t>(drawn)]);
  }
  stopPainting();
  ColorExercise::showExerciseSolution();
}

void ColorExerciseWithSolution::hideExerciseSolution() {
  resetAreas();
  ColorExercise::hideExerciseSolution();
}

}  // namespace tiravo
