/*
 * Joins the palette's chosen colour to taps on the areas. Activation makes each area listen and
 * take taps; a tap reaches colorableSelected(), which drops taps that would change nothing and
 * hands the others to the virtual paintArea(). A subclass with a rule overrides paintArea() and
 * ends an accepted tap in paintAccepted(), which reports the area before any sound is chosen.
 */
#include "course/containers/exercises/color/ColorExercise.h"

#include "course/containers/exercises/color/ColorPalette.h"
#include "course/containers/exercises/color/ColorableObject.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace tiravo {

const platform::ClassInfo& ColorExercise::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.color.ColorExercise",
                                        &TiravoExercise::staticClassInfo());
  return info;
}

std::vector<std::shared_ptr<ColorableObject>> ColorExercise::areas() const {
  std::vector<std::shared_ptr<ColorableObject>> list;
  for (const auto& solvable : solvables) {
    if (auto area = std::dynamic_pointer_cast<ColorableObject>(solvable))
      list.push_back(std::move(area));
  }
  return list;
}

void ColorExercise::initWithComponents() {
  TiravoExercise::initWithComponents();
  // Found before activate(), which would otherwise skip it. Without a palette the areas still take
  // taps, but no colour can be chosen.
  palette = getFirstChildOfType<ColorPalette>();
  activate();
}

void ColorExercise::activate() {
  if (_isActivated)
    return;
  if (palette)
    palette->activate();
  activateColorables();
  TiravoExercise::activate();
}

void ColorExercise::deactivate() {
  if (!_isActivated)
    return;
  if (palette)
    palette->deactivate();
  deactivateColorables();
  TiravoExercise::deactivate();
}

void ColorExercise::activateColorables() {
  for (const auto& area : areas()) {
    area->addEventListener(toolkit::ButtonEvent::CLICKED,
                           platform::Listener::bind(this, &ColorExercise::colorableSelected));
    area->activate();
  }
}

void ColorExercise::deactivateColorables() {
  for (const auto& area : areas()) {
    // No handle is kept from the adding, so the listener is bound anew from the same object and
    // method.
    area->removeEventListener(toolkit::ButtonEvent::CLICKED,
                              platform::Listener::bind(this, &ColorExercise::colorableSelected));
    area->deactivate();
  }
}

// Goes round deactivate(), so the exercise itself still counts as active and a later deactivate()
// is not skipped.
void ColorExercise::stopPainting() {
  if (palette)
    palette->deactivate();
  deactivateColorables();
}

void ColorExercise::resetAreas() {
  // Each reset reports to the exercise, whose solvableUpdated() may stop the painting, so taps are
  // switched on again afterwards.
  for (const auto& area : areas())
    area->reset();
  activateColorables();
  if (palette)
    palette->activate();
}

void ColorExercise::colorableSelected(platform::Event& event) {
  const auto color = palette ? palette->selectedColor() : 0;
  for (const auto& area : areas()) {
    if (area.get() != event.target())
      continue;
    // With no colour chosen, or red tapped on a red area, nothing is painted and no sound plays.
    if (color != 0 && area->color() != color)
      paintArea(*area, color);
    return;
  }
}

void ColorExercise::paintArea(ColorableObject& area, std::uint32_t color) {
  area.setColor(color);
  playSound();
}

void ColorExercise::paintAccepted(ColorableObject& area, std::uint32_t color) {
  // The colour must be set first: solvableUpdated() judges the page by the areas' isSolved(),
  // which reads it.
  area.setColor(color);
  playAnswerSound(solvableUpdated(area) ? Completion::SolvedNow : Completion::Open,
                  AnswerOutcome::Right, area.sound);
}

void ColorExercise::refresh() {
  TiravoExercise::refresh();
  activateColorables();
}

}  // namespace tiravo
