#pragma once

#include "course/display/components/animatingmc/AnimatingMC.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The song page's music box: played through once, it stands on its next-to-last frame while
// the clips nested in it (the notes) keep playing. It fades in over 1 s and starts invisible.
// Its frame callbacks survive a refresh, so it is played and continued only with loop true.
class MusicBox : public platform::Classed<MusicBox, AnimatingMC> {
 public:
  static constexpr double kFadeSeconds = 1;

  static const platform::ClassInfo& staticClassInfo();

  // The base pause, then every clip nested in it stops too.
  void pauseAnimation() override;
  // Plays every nested clip and the animation; before the last frame also the base continue.
  void continueAnimation(bool loop = false) override;
  // Cancels the pending delayed actions and shows the idle frame stopped; keeps every frame
  // callback and the fade as they are.
  void reset() override;

 protected:
  // The base step, the fade, and the stand on the next-to-last frame at the end.
  void initWithComponents() override;

 private:
  void stopButPlayNotes();
};

}  // namespace tiravo
