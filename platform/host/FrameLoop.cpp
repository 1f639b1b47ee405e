/*
 * Runs the event loop's turns and tells a host when the next one is needed. runTurn() does the
 * work; hasWorkNow() and nextWakeMs() ask the same sources without running them, so a new source
 * of work must be added to all three.
 */
#include "platform/host/FrameLoop.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace platform {

bool FrameLoop::runTurn() {
  // Noted before delivery, which empties the queue.
  bool ran = !input_.empty();
  input_.deliver(stage_.pointer());
  ran |= runtime_.tasks().runTurn() > 0;
  ran |= runtime_.timers().runDue() > 0;
  const double now = runtime_.nowMs();
  // Iterates over a copy, so a change to the registered list during advanceTo does not invalidate
  // the loop.
  for (auto* driven : std::vector<ClockDriven*>(runtime_.clockDriven())) {
    runGuarded(runtime_.errorSink(), [&] { driven->advanceTo(now); });
  }
  if (scheduler_.isDue(now)) {
    runFrame();
    scheduler_.frameRan(now);
    ran = true;
  }
  return ran;
}

void FrameLoop::runFrame() {
  // The stage's rate is taken up here, at the start of a frame, so a change made during a frame
  // reaches the scheduler with the next one.
  if (scheduler_.frameRate() != stage_.frameRate())
    scheduler_.setFrameRate(stage_.frameRate());
  runtime_.frameNotices().dispatch([this](std::exception_ptr e) { runtime_.reportUncaught(e); });
  stage_.advanceTimelines();
  runtime_.tweens().update();
  ++framesRun_;
  if (render_)
    runGuarded(runtime_.errorSink(), render_);
}

bool FrameLoop::hasWorkNow() const {
  const double now = runtime_.nowMs();
  auto timer = runtime_.timers().nextDueMs();
  for (const auto* driven : runtime_.clockDriven()) {
    if (auto wake = driven->nextWakeMs(); wake && *wake <= now)
      return true;
  }
  return !input_.empty() || runtime_.tasks().hasPending() || (timer && *timer <= now) ||
         scheduler_.isDue(now);
}

double FrameLoop::nextWakeMs() const {
  double next = scheduler_.nextFrameMs();
  if (auto timer = runtime_.timers().nextDueMs())
    next = std::min(next, *timer);
  for (const auto* driven : runtime_.clockDriven()) {
    if (auto wake = driven->nextWakeMs())
      next = std::min(next, *wake);
  }
  return next;
}

}  // namespace platform
