#pragma once

#include <functional>

#include "platform/display/Forward.h"
#include "platform/host/InputQueue.h"
#include "platform/time/FrameScheduler.h"

namespace platform {

class Runtime;

// One turn of the event loop, shared by every host: input, then answers of earlier calls,
// then due timers, then the runtime's clock-driven services, then, when a frame is due, the
// per-frame notices and timelines, the tweens and the render hook.
class FrameLoop {
 public:
  FrameLoop(Runtime& runtime, Stage& stage) : runtime_(runtime), stage_(stage) {}

  InputQueue& input() { return input_; }
  FrameScheduler& scheduler() { return scheduler_; }
  // Called at the end of each frame, to draw and present.
  void setRenderHook(std::function<void()> hook) { render_ = std::move(hook); }

  // Runs one turn at the clock's time. Returns true when anything ran.
  bool runTurn();
  // Whether work is waiting at the current time (the loop must turn again before time moves).
  bool hasWorkNow() const;
  // The next time something falls due: a timer, a clock-driven service or a frame.
  double nextWakeMs() const;
  long long framesRun() const { return framesRun_; }

 private:
  void runFrame();

  Runtime& runtime_;
  Stage& stage_;
  InputQueue input_;
  FrameScheduler scheduler_;
  std::function<void()> render_;
  long long framesRun_ = 0;
};

}  // namespace platform
