#include "platform/host/HeadlessHost.h"

#include <algorithm>
#include <iostream>

#include "platform/display/Factory.h"

namespace platform {

namespace {
// Work that keeps posting more work at one instant would never let time move; past this many
// turns the loop says so and moves on.
constexpr int kTurnsPerInstant = 100000;
}  // namespace

HeadlessHost::HeadlessHost(const std::filesystem::path& courseRoot)
    : runtime_(clock_),
      resolver_(CourseRoot(courseRoot)),
      files_(resolver_, runtime_.tasks()),
      stage_(Factory::make<Stage>()),
      loop_(runtime_, *stage_) {
  runtime_.setServices(&services_);
  runtime_.setFiles(&files_);
}

// The tree goes quietly, before the runtime its listeners are registered with: closing the
// host runs no course code.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::settle() {
  for (int turns = 0; loop_.hasWorkNow(); ++turns) {
    if (turns == kTurnsPerInstant) {
      std::cerr << "The event loop keeps finding work at " << clock_.nowMs()
                << " ms; moving time on.\n";
      return;
    }
    loop_.runTurn();
  }
}

void HeadlessHost::advanceBy(double ms) {
  const double target = clock_.nowMs() + std::max(0.0, ms);
  settle();
  while (clock_.nowMs() < target) {
    clock_.advanceTo(std::min(target, std::max(clock_.nowMs(), loop_.nextWakeMs())));
    settle();
  }
}

void HeadlessHost::advanceFrames(int count) {
  const long long goal = loop_.framesRun() + count;
  settle();
  while (loop_.framesRun() < goal) {
    clock_.advanceTo(std::max(clock_.nowMs(), loop_.nextWakeMs()));
    settle();
  }
}

}  // namespace platform
