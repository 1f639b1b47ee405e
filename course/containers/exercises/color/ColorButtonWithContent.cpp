/*
 * Puts a glow and an optional sound around the base button's click and takes both back on refresh.
 * The colour is stored without touching the content, so the palette can read it while the look
 * stays as drawn.
 */
#include "course/containers/exercises/color/ColorButtonWithContent.h"

#include "toolkit/utils/VisualUtil.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

ColorButtonWithContent::ColorButtonWithContent() {
  ColorButtonWithContent::deactivate();
}

const platform::ClassInfo& ColorButtonWithContent::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.exercises.color.ColorButtonWithContent",
      &vellin::ButtonWithContent::staticClassInfo(), {"vendel.tiravo.interfaces.IColorButton"});
  return info;
}

const vellin::PropertyTable& ColorButtonWithContent::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ButtonWithContent::staticPropertyTable(),
      {vellin::PropertyTable::setter("sound", &ColorButtonWithContent::setSound)});
  return table;
}

void ColorButtonWithContent::activate() {
  setFilters({});
  ButtonWithContent::activate();
}

void ColorButtonWithContent::deactivate() {
  setFilters({});
  ButtonWithContent::deactivate();
}

void ColorButtonWithContent::mouseClick(platform::Event& click) {
  // Glow and sound come before the base's click, so a listener that activates the button again
  // clears the glow last.
  setFilters({toolkit::VisualUtil::GF});
  if (!_sound.empty())
    vellin::AudioManager::loadSound(_sound);
  ButtonWithContent::mouseClick(click);
}

void ColorButtonWithContent::refresh() {
  ButtonWithContent::refresh();
  // A sound from an earlier tap must not run on into the restored page.
  if (!_sound.empty())
    vellin::AudioManager::stop(_sound);
  // Leaves the button switched on and without glow, whatever its state was before.
  activate();
}

}  // namespace tiravo
