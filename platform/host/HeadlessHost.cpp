#include "platform/host/HeadlessHost.h"

#include <algorithm>
#include <iostream>

namespace platform {

namespace {
// Work that keeps posting more work at one instant would never let time move; past this many
// turns the loop says so and moves on.
constexpr int kTurnsPerInstant = 100000;
}  // namespace

HeadlessHost::HeadlessHost(const std::filesystem::path& courseRoot, AudioFormat soundFormat,
                           int videoPlanes)
    : core_(clock_, services_, {courseRoot, soundFormat, videoPlanes}),
      sound_(core_.mixer(), clock_),
      renderer_(core_.stage()) {
  runtime().addClockDriven(sound_);
  renderer_.setVideoPlanes(&core_.videoPlanes());
  loop().setRenderHook([this] { renderer_.renderFrame(); });
  // Every run draws the same random numbers unless a test seeds otherwise.
  runtime().random().seed(1);
}

HeadlessHost::~HeadlessHost() {
  runtime().removeClockDriven(sound_);
}

bool HeadlessHost::writeSnapshot(const std::filesystem::path& png) {
  renderer_.renderFrame();
  return renderer_.writeSnapshot(png);
}

void HeadlessHost::settle() {
  for (int turns = 0; loop().hasWorkNow(); ++turns) {
    if (turns == kTurnsPerInstant) {
      std::cerr << "The event loop keeps finding work at " << clock_.nowMs()
                << " ms; moving time on.\n";
      return;
    }
    loop().runTurn();
  }
}

void HeadlessHost::advanceBy(double ms) {
  const double target = clock_.nowMs() + std::max(0.0, ms);
  settle();
  while (clock_.nowMs() < target) {
    clock_.advanceTo(std::min(target, std::max(clock_.nowMs(), loop().nextWakeMs())));
    settle();
  }
}

void HeadlessHost::advanceFrames(int count) {
  const long long goal = loop().framesRun() + count;
  settle();
  while (loop().framesRun() < goal) {
    clock_.advanceTo(std::max(clock_.nowMs(), loop().nextWakeMs()));
    settle();
  }
}

}  // namespace platform
