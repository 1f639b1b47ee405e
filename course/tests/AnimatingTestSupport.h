#pragma once

#include <memory>
#include <string>

#include "course/display/components/animatingmc/AnimatingMC.h"
#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "vellin/tests/SoundTestSupport.h"

namespace tiravo::testing {

// A clip of `frames` frames over a 100 x 100 face that takes the pointer.
inline std::shared_ptr<platform::Clip> animationClip(int frames) {
  auto timeline = platform::TimelineBuilder()
                      .frame()
                      .place(1, "face", [] { return platform::testing::box(0, 0, 100, 100); })
                      .repeatFrame(frames - 1)
                      .build();
  return platform::Factory::makeWithTimeline<platform::Clip>(timeline);
}

// The headless host with sounds of the shown activity; the host's animation registry starts
// empty.
class AnimatingFixture : public vellin::testing::SoundFixture {
 protected:
  // A sound of the shown activity of `ms` milliseconds.
  void activitySound(const std::string& name, int ms) {
    writeSound(std::string(kActivityFolder) + name, ms);
  }
  // A component of class T at (x, y), made ready with an animation of `frames` frames as its
  // placeholder would hand it over; not yet on the stage.
  template <class T>
  static std::shared_ptr<T> readyOffStage(int frames, double x = 0, double y = 0) {
    auto component = platform::Factory::make<T>();
    component->setX(x);
    component->setY(y);
    component->addChildren({animationClip(frames)});
    return component;
  }
  // The same, on the stage, with the frame due now already run, so that a tap that follows
  // at once plays on from where it starts.
  template <class T>
  std::shared_ptr<T> ready(int frames, double x = 0, double y = 0) {
    auto component = readyOffStage<T>(frames, x, y);
    host().stage().addChild(component);
    host().settle();
    return component;
  }
  static int frame(const AnimatingMC& component) {
    return component.getFirstChildOfType<platform::Clip>()->currentFrame();
  }
  void click(double x, double y) {
    host().pointerDown({x, y});
    host().pointerUp({x, y});
    host().settle();
  }
  int playing() { return mixer().playingCount(); }
};

}  // namespace tiravo::testing
