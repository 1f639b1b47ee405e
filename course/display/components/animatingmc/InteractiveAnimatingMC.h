#pragma once

#include <string>

#include "course/display/components/animatingmc/AnimatingMC.h"
#include "platform/events/Event.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// An animating clip that plays its animation and its sound when clicked; clickable, with the
// hand cursor, from the moment it is ready. Props: `sound` (a file of the shown movie's sound
// folder) and `animateOnClick`.
class InteractiveAnimatingMC : public platform::Classed<InteractiveAnimatingMC, AnimatingMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Listens for clicks on the whole component and shows the hand cursor; once only.
  void activate() override;
  void deactivate() override;
  // Plays the sound from its start, stopping every other sound except background music.
  virtual void playSound();
  virtual void stopSound();
  // Installs playSound as the callback of the frame index, replacing what was there.
  virtual void playSoundWhenAtFrame(int frameIndex);
  // playSound after `ms` milliseconds, unless reset or destroy comes first.
  virtual void playSoundAfter(int ms);
  // The base stop, then the sound stops too.
  void stopAnimation() override;
  // Sets the sound and makes a click play it.
  void setSound(const std::string& sound);
  // The base refresh (reset), then the sound stops.
  void refresh() override;
  void destroy() override;

  // A click plays the animation.
  bool animateOnClick = true;

 protected:
  // The base step, then activate.
  void initWithComponents() override;
  // Plays the animation once if `animateOnClick`, then the sound if one was set.
  virtual void clicked(platform::Event& event);

  bool _playSoundOnClick = false;
  std::string _sound;

 private:
  platform::Listener clickListener();
};

}  // namespace tiravo
