#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "course/interfaces/ISolvable.h"
#include "platform/display/Classed.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Shape.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

// One paintable area of a colouring page: its shape takes the paint, multiplied over the line
// drawing beneath so the lines show through. Unpainted it is fully transparent but still takes
// taps. It is solved when painted if it must be painted, and when blank otherwise.
class ColorableObject : public platform::Classed<ColorableObject, vellin::ButtonWithContent>,
                        public ISolvable {
 public:
  ColorableObject();

  static const platform::ClassInfo& staticClassInfo();
  // `sound` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Transparent and unpainted, then reported to the exercise.
  void reset();
  // Paints the area; nothing for the colour it has. The exercise is not told.
  void setColor(std::uint32_t value);
  // 0 when unpainted.
  std::uint32_t color() const { return _color; }
  bool isSolved() const override;
  void setDelegate(std::weak_ptr<IExerciseDelegate> delegate) override {
    _delegate = std::move(delegate);
  }
  void setSound(const std::string& value) { sound = value; }
  void refresh() override;

  // The area is one that must be painted.
  bool isCorrect = false;
  // A sound of the shown movie spoken when the area is painted rightly.
  std::string sound;

 protected:
  // Takes the first plain vector shape among the children as the area's drawing.
  void initWithComponents() override;
  bool isPainted() const { return _color != 0; }

  std::uint32_t _color = 0;
  std::weak_ptr<IExerciseDelegate> _delegate;
  std::shared_ptr<platform::Shape> shape;
  platform::ColorTransform colorTransform;
};

}  // namespace tiravo
