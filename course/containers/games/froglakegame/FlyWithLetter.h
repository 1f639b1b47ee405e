#pragma once

#include <memory>

#include "course/containers/games/misc/Letter.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"
#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// A fly of the frog lake carrying a letter: its clip shows the letter's frame, and its first
// child clip is the insect. Shown, it fades in and swings left and right about its home
// position, 200 points to either side, with its position worked out from the frames it has
// swung, so that a fly that stops and starts again goes on from where it stood.
class FlyWithLetter : public platform::Classed<FlyWithLetter, vellin::ComponentWithPH>,
                      public toolkit::IAnimatable {
 public:
  // Finds the insect; transparent, resting on its first frame.
  FlyWithLetter();

  static const platform::ClassInfo& staticClassInfo();

  // Fades in and starts to swing.
  void animationInit() override;
  // Fades out and stops swinging.
  void animationTerminate() override;
  // Swings on every frame from now on, the insect showing.
  void startFloating();
  void stopFloating();
  // Hides the insect and lets the letter grow to 1.5 times its size.
  void highlightLetter();
  // Back at its home position and size, transparent, with the swing started afresh.
  void reset();
  // Shows the letter's frame.
  void setLetter(const Letter& letter);
  // Null until a letter is given.
  const Letter* letter() const { return _letter; }
  void destroy() override;

 protected:
  // Takes its home position and the length of a frame.
  void initWithStage() override;

 private:
  void swing(platform::Event& event);
  platform::Listener swingListener();

  double defaultX = 0;
  const Letter* _letter = nullptr;
  std::shared_ptr<platform::Clip> fly;
  double frameMS = 1000.0 / 24;
  int counter = 0;
  toolkit::AnimationFade animation;
};

}  // namespace tiravo
