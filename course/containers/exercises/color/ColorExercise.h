#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "course/containers/exercises/TiravoExercise.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"

namespace tiravo {

class ColorPalette;
class ColorableObject;

// A colouring page: the learner chooses a colour in the palette and taps areas to paint them.
// This one colours freely: any area takes any colour, with "correct.mp3", and is never judged.
// It activates itself when it wires itself.
class ColorExercise : public platform::Classed<ColorExercise, TiravoExercise> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // The palette, the areas and then the base's activation; nothing when already active.
  void activate() override;
  // The palette, the areas and then the base's deactivation; nothing when inactive.
  void deactivate() override;
  // The base's, then the areas take taps again.
  void refresh() override;

 protected:
  void initWithComponents() override;
  // Paints a tapped area in the chosen colour, the exercise's way. The tap is already known to
  // change the area: a colour is chosen and the area has another.
  virtual void paintArea(ColorableObject& area, std::uint32_t color);
  // For the exercises with a rule: paints an accepted area, reports it, and plays the
  // completion sound when it solved the page, else the area's sound and then "correct.mp3".
  void paintAccepted(ColorableObject& area, std::uint32_t color);
  // The areas listen for taps and take them.
  void activateColorables();
  void deactivateColorables();
  // The palette and the areas take no taps.
  void stopPainting();
  // Every area blank and taking taps, the palette active again without glow.
  void resetAreas();
  // The areas, bottom first.
  std::vector<std::shared_ptr<ColorableObject>> areas() const;

  std::shared_ptr<ColorPalette> palette;

 private:
  void colorableSelected(platform::Event& event);
};

}  // namespace tiravo
