#pragma once

#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "platform/display/Classed.h"

namespace tiravo {

// An entry of the picture dictionary. Its animation clip is hidden until the entry is tapped:
// a tap on a closed entry shows the clip and plays it once with the entry's sound, a tap on an
// open one stops both and hides the clip again. The entry fades in over 0.8 s and starts
// invisible.
class DictionaryItem : public platform::Classed<DictionaryItem, InteractiveAnimatingMC> {
 public:
  static constexpr double kFadeSeconds = 0.8;

  static const platform::ClassInfo& staticClassInfo();

  // Whether the animation clip is shown.
  bool isOpen() const;
  // The inherited refresh (idle frame, invisible, sound stopped), then the clip hides.
  void refresh() override;

 protected:
  // The inherited step (ready, clickable), the fade, and the clip hidden.
  void initWithComponents() override;
  // Opens or closes the entry.
  void clicked(platform::Event& event) override;
};

}  // namespace tiravo
