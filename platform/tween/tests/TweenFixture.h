#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/tests/PropertyBag.h"

namespace platform {

// An engine on a virtual clock, stepped by frames at 24 per second as the host does.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameMs = 1000.0 / 24;

  // Runs the host's frames after the last one run, up to and including frame `last` (frame 0
  // is at time 0).
  void runFramesTo(int last) {
    while (frame_ < last)
      updateAt(++frame_ * kFrameMs);
  }
  void updateAt(double ms) {
    clock.advanceTo(ms);
    engine.update();
  }

  static Callback<void()> call(std::function<void()> f) { return Callback<void()>::function(f); }

  VirtualClock clock;
  std::vector<std::exception_ptr> errors;
  TweenEngine engine{clock, [this](std::exception_ptr error) { errors.push_back(error); }};

 private:
  int frame_ = -1;
};

}  // namespace platform
