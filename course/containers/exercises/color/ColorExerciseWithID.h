#pragma once

#include <cstdint>
#include <vector>

#include "course/containers/exercises/color/ColorExercise.h"
#include "platform/display/Classed.h"

namespace tiravo {

// A colouring page on which every area takes one colour of its own; the page is solved when
// every area is painted. Its solution paints every area in its colour.
class ColorExerciseWithID : public platform::Classed<ColorExerciseWithID, ColorExercise> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `colorIDs` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The base's rule; solved, the palette and the areas take no taps.
  bool solvableUpdated(ISolvable& solvable) override;
  // The colour of each area, in the areas' display order.
  void setColorIDs(const std::vector<std::uint32_t>& value) { _colorIDs = value; }

 protected:
  void initWithComponents() override;
  void showExerciseSolution() override;
  void hideExerciseSolution() override;
  // Paints the area in its own colour; any other colour plays "wrong.mp3".
  void paintArea(ColorableObject& area, std::uint32_t color) override;

 private:
  std::vector<std::uint32_t> _colorIDs;
};

}  // namespace tiravo
