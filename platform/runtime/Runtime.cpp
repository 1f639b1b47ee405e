/*
 * Makes one runtime the process-wide current one for as long as it lives, and hands out the
 * services a host plugs in. Those are raw pointers that start null and are not deleted here, so
 * each must be set before its getter is called. Errors from tasks, timers and tweens arrive
 * through the error sink at one reporting function.
 */
#include "platform/runtime/Runtime.h"

#include <cassert>
#include <iostream>

namespace platform {

// The clock is kept by reference and must outlive the runtime.
Runtime::Runtime(const Clock& clock)
    : clock_(clock), tasks_(errorSink()), timers_(clock, errorSink()), tweens_(clock, errorSink()) {
  assert(current_ == nullptr && "only one runtime runs at a time");
  current_ = this;
  frameNotices_.makeCurrent();
}

Runtime::~Runtime() {
  // The state may hold timers, sounds and display objects: it goes while the runtime is whole.
  states_.endAll();
  // Cleared only after the states have ended, because their destructors may still call
  // Runtime::current().
  if (current_ == this)
    current_ = nullptr;
}

Runtime& Runtime::current() {
  assert(current_ && "no runtime is running: a host must make one first");
  return *current_;
}

ApplicationServices& Runtime::services() {
  assert(services_ && "the host has not set the application services");
  return *services_;
}

FileReader& Runtime::files() {
  assert(files_ && "the host has not set the file reader");
  return *files_;
}

Mixer& Runtime::mixer() {
  assert(mixer_ && "the host has not set the mixer");
  return *mixer_;
}

SoundDecodeQueue& Runtime::soundDecodes() {
  assert(soundDecodes_ && "the host has not set the sound decoding queue");
  return *soundDecodes_;
}

VideoPlanes& Runtime::videoPlanes() {
  assert(videoPlanes_ && "the host has not set the video planes");
  return *videoPlanes_;
}

MovieLoader& Runtime::movies() {
  assert(movies_ && "the host has not set the movie loader");
  return *movies_;
}

ClassRegistry& Runtime::classes() {
  assert(classes_ && "the host has not set the class registry");
  return *classes_;
}

void Runtime::reportUncaught(std::exception_ptr error) {
  if (handler_) {
    // Stays false if the handler throws, so both the handler's own error and the original one are
    // printed.
    bool handled = false;
    // The handler is itself an error boundary: an error inside it is reported plainly.
    try {
      handled = handler_(error);
    } catch (...) {
      std::cerr << "Error in the uncaught-error handler: "
                << describeException(std::current_exception()) << "\n";
    }
    if (handled)
      return;
  }
  std::cerr << "Uncaught error: " << describeException(error) << "\n";
}

}  // namespace platform
