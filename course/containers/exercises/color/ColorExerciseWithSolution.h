#pragma once

#include <cstdint>
#include <vector>

#include "course/containers/exercises/color/ColorExercise.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The course's colouring page: only the listed areas may be painted, in any colour of the
// palette; the page is solved when exactly those are painted. Its solution paints each of
// them in a colour of the palette drawn at random.
class ColorExerciseWithSolution
    : public platform::Classed<ColorExerciseWithSolution, ColorExercise> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `correctObjects` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The base's rule; unsolved, the palette (without glow) and the areas take taps again;
  // solved, they take none.
  bool solvableUpdated(ISolvable& solvable) override;
  // The positions, from 1 in the areas' display order, of the areas to paint.
  void setCorrectObjects(const std::vector<std::int32_t>& value) { _correctObjects = value; }

 protected:
  void initWithComponents() override;
  void showExerciseSolution() override;
  void hideExerciseSolution() override;
  // Paints a listed area; any other plays "wrong.mp3" and stays blank.
  void paintArea(ColorableObject& area, std::uint32_t color) override;

 private:
  std::vector<std::int32_t> _correctObjects;
};

}  // namespace tiravo
