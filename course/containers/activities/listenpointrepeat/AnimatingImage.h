#pragma once

#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "platform/events/Event.h"

namespace tiravo {

// A picture of a listen-point-repeat page: once ready it waits shrunk to a point; brought in,
// it grows back to its size over 1 s and then plays its animation once.
class AnimatingImage : public platform::Classed<AnimatingImage, InteractiveAnimatingMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Stops following the behaviour, then the inherited destroy.
  void destroy() override;

 protected:
  // The inherited step, then the scale behaviour (which shrinks the picture at once), followed
  // to its completion.
  void initWithComponents() override;

 private:
  void grown(platform::Event& event);
  platform::Listener grownListener();
};

}  // namespace tiravo
