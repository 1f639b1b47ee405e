/*
 * Lets colour 0 stand for blank and keeps opacity and the solved state in line with it. reset()
 * reports to the delegate, while setColor() leaves reporting to the caller, so a solution can be
 * painted unjudged.
 */
#include "course/containers/exercises/color/ColorableObject.h"

#include "course/interfaces/IExerciseDelegate.h"

namespace tiravo {

ColorableObject::ColorableObject() {
  // No delegate is set yet, so this reset reports to no one.
  reset();
}

const platform::ClassInfo& ColorableObject::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.color.ColorableObject",
                                        &vellin::ButtonWithContent::staticClassInfo(),
                                        {"vendel.tiravo.interfaces.ISolvable"});
  return info;
}

const vellin::PropertyTable& ColorableObject::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ButtonWithContent::staticPropertyTable(),
      {vellin::PropertyTable::setter("sound", &ColorableObject::setSound)});
  return table;
}

void ColorableObject::initWithComponents() {
  ButtonWithContent::initWithComponents();
  shape = getFirstChildOfType<platform::Shape>();
}

void ColorableObject::reset() {
  setAlpha(0);
  // Cleared before the report, since the delegate may ask isSolved() during it.
  _color = 0;
  if (auto delegate = _delegate.lock())
    delegate->solvableUpdated(*this);
}

// The colour is split into offsets: 0xFF8000 adds red 255, green 128 and blue 0, while multipliers
// of 0 remove the shape's own colours.
void ColorableObject::setColor(std::uint32_t value) {
  if (value == _color)
    return;
  _color = value;
  // The shape's every pixel takes the colour and keeps its own opacity.
  colorTransform = {0,
                    0,
                    0,
                    1,
                    static_cast<double>((value >> 16) & 0xFF),
                    static_cast<double>((value >> 8) & 0xFF),
                    static_cast<double>(value & 0xFF),
                    0};
  if (shape)
    shape->setColorTransform(colorTransform);
  setBlendMode(platform::BlendMode::Multiply);
  setAlpha(1);
}

bool ColorableObject::isSolved() const {
  // Both must agree: a required area left blank is unsolved, and so is an unrequired one that is
  // painted.
  return isCorrect == isPainted();
}

void ColorableObject::refresh() {
  ButtonWithContent::refresh();
  reset();
}

}  // namespace tiravo
