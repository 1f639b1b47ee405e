/*
 * Sets up the tree's root, which is its own stage, and steps the clips below it by one frame per
 * pass.
 */
#include "platform/display/Stage.h"

#include <cassert>

#include "platform/display/Clip.h"

namespace platform {

Stage::Stage() : pointer_(*this) {
  stage_ = this;
}

const ClassInfo& Stage::staticClassInfo() {
  static const ClassInfo info("platform.Stage", &Container::staticClassInfo());
  return info;
}

void Stage::setFrameRate(double framesPerSecond) {
  assert(framesPerSecond > 0 && "a frame rate must be positive");
  frameRate_ = framesPerSecond;
}

void Stage::setColor(std::uint32_t rgb) {
  // Only the low 24 bits are kept: 0xFF336699 is stored as 0x336699.
  color_ = rgb & 0xFFFFFF;
  changed();
}

void Stage::setUncaughtErrorHandler(Runtime::UncaughtErrorHandler handler) {
  Runtime::current().setUncaughtErrorHandler(std::move(handler));
}

void Stage::advanceTimelines() {
  // The list is gathered before any clip advances, so frame code can alter the tree without
  // disturbing the loop.
  std::vector<std::shared_ptr<Clip>> clips;
  Clip::clipsOf(*this, clips);
  for (const auto& clip : clips) {
    // A clip an earlier one's frame took off the stage does not play on.
    if (clip->stage() == this && clip->isPlaying())
      clip->advance();
  }
}

}  // namespace platform
