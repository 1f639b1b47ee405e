/*
 * Gives each area its colour by position and accepts a tap when the chosen colour equals it. The
 * same `ID` serves the judging and the solution, so the two cannot disagree.
 */
#include "course/containers/exercises/color/ColorExerciseWithID.h"

#include "course/containers/exercises/color/ColorableObjectWithID.h"

namespace tiravo {

namespace {

// The area's own colour; 0 (none) for an area that is no area with a colour of its own.
std::uint32_t idOf(const ColorableObject& area) {
  const auto* withID = dynamic_cast<const ColorableObjectWithID*>(&area);
  return withID ? withID->ID : 0;
}

}  // namespace

const platform::ClassInfo& ColorExerciseWithID::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.exercises.color.ColorExerciseWithID",
      &ColorExercise::staticClassInfo());
  return info;
}

const vellin::PropertyTable& ColorExerciseWithID::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &ColorExercise::staticPropertyTable(),
      {vellin::PropertyTable::setter("colorIDs", &ColorExerciseWithID::setColorIDs)});
  return table;
}

void ColorExerciseWithID::initWithComponents() {
  ColorExercise::initWithComponents();
  const auto all = areas();
  // Pairing ends with the shorter list: with three areas and two colours, the third keeps `ID` 0.
  // An area of another kind is skipped but still uses up its position.
  for (std::size_t i = 0; i < all.size() && i < _colorIDs.size(); ++i) {
    if (auto area = std::dynamic_pointer_cast<ColorableObjectWithID>(all[i]))
      area->ID = _colorIDs[i];
  }
}

void ColorExerciseWithID::paintArea(ColorableObject& area, std::uint32_t color) {
  // The tap filter never passes 0 as the colour, so an area whose own colour is 0 refuses every
  // tap.
  if (idOf(area) == color) {
    paintAccepted(area, color);
  } else {
    playSound(false);
  }
}

bool ColorExerciseWithID::solvableUpdated(ISolvable& solvable) {
  const bool solved = ColorExercise::solvableUpdated(solvable);
  if (solved)
    stopPainting();
  return solved;
}

void ColorExerciseWithID::showExerciseSolution() {
  // setColor() does not report to the exercise, so showing the solution is not taken for the
  // learner's answers.
  for (const auto& area : areas())
    area->setColor(idOf(*area));
  stopPainting();
  ColorExercise::showExerciseSolution();
}

void ColorExerciseWithID::hideExerciseSolution() {
  // Blanks the learner's own paint too; what was painted before the solution is not restored.
  resetAreas();
  ColorExercise::hideExerciseSolution();
}

}  // namespace tiravo
