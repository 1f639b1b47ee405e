#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/ErrorSink.h"
#include "platform/base/Lifetime.h"
#include "platform/events/FrameNotices.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/StateSlots.h"
#include "platform/time/Clock.h"
#include "platform/time/ClockDriven.h"
#include "platform/time/TaskQueue.h"
#include "platform/time/TimerQueue.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

class ApplicationServices;
class ClassRegistry;
class FileReader;
class Mixer;
class SoundDecodeQueue;
class MovieLoader;
class VideoPlanes;

// The services of one running program: clock, later turns, timers, tweens, random numbers,
// per-frame listeners, the uncaught-error handler and the state of the parts above the platform
// that keep it between calls (their managers). A host makes one and installs it as the current
// runtime; each test makes a fresh one. Ending it ends that state first, while every service is
// still there. Objects that may outlive it check its lifetime token before reaching back into
// it.
class Runtime : public Lifetime {
 public:
  // Returns true when the handler took care of the error (suppressing the default report).
  using UncaughtErrorHandler = std::function<bool(std::exception_ptr)>;

  explicit Runtime(const Clock& clock);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of the running program. Asserts that a host has installed one.
  static Runtime& current();
  static bool hasCurrent() { return current_ != nullptr; }

  const Clock& clock() const { return clock_; }
  double nowMs() const { return clock_.nowMs(); }
  TaskQueue& tasks() { return tasks_; }
  const TaskQueue& tasks() const { return tasks_; }
  TimerQueue& timers() { return timers_; }
  const TimerQueue& timers() const { return timers_; }
  TweenEngine& tweens() { return tweens_; }
  Random& random() { return random_; }
  FrameNotices& frameNotices() { return frameNotices_; }
  // The managers' state of this run; see currentState below.
  StateSlots& states() { return states_; }

  // The system services; set by the host before the program starts.
  ApplicationServices& services();
  void setServices(ApplicationServices* services) { services_ = services; }
  // File access below the course root; set by the host.
  FileReader& files();
  void setFiles(FileReader* files) { files_ = files; }

  // The sound mixer; set by the host.
  Mixer& mixer();
  void setMixer(Mixer* mixer) { mixer_ = mixer; }
  // Decodes sound files off the main thread; set by the host.
  SoundDecodeQueue& soundDecodes();
  void setSoundDecodes(SoundDecodeQueue* decodes) { soundDecodes_ = decodes; }
  // The hardware video planes the stage offers (none in a window); set by the host.
  VideoPlanes& videoPlanes();
  void setVideoPlanes(VideoPlanes* planes) { videoPlanes_ = planes; }
  // Loads movie files by address; set by the host.
  MovieLoader& movies();
  void setMovies(MovieLoader* movies) { movies_ = movies; }
  // Classes by full dotted name; set by the host.
  ClassRegistry& classes();
  void setClasses(ClassRegistry* classes) { classes_ = classes; }

  // Services that work on the clock between frames (sound output, video streams): the event
  // loop brings each to the current time on every turn and wakes for it. Each removes itself
  // before it goes.
  void addClockDriven(ClockDriven& driven) { clockDriven_.push_back(&driven); }
  void removeClockDriven(ClockDriven& driven) { std::erase(clockDriven_, &driven); }
  const std::vector<ClockDriven*>& clockDriven() const { return clockDriven_; }

  // Every callback the platform starts reports an escaping exception here.
  void reportUncaught(std::exception_ptr error);
  void setUncaughtErrorHandler(UncaughtErrorHandler handler) { handler_ = std::move(handler); }
  ErrorSink errorSink() {
    return [this](std::exception_ptr error) { reportUncaught(error); };
  }

 private:
  static inline Runtime* current_ = nullptr;

  const Clock& clock_;
  TaskQueue tasks_;
  TimerQueue timers_;
  TweenEngine tweens_;
  Random random_;
  FrameNotices frameNotices_;
  ApplicationServices* services_ = nullptr;
  FileReader* files_ = nullptr;
  Mixer* mixer_ = nullptr;
  SoundDecodeQueue* soundDecodes_ = nullptr;
  ClassRegistry* classes_ = nullptr;
  MovieLoader* movies_ = nullptr;
  VideoPlanes* videoPlanes_ = nullptr;
  std::vector<ClockDriven*> clockDriven_;
  UncaughtErrorHandler handler_;
  StateSlots states_;
};

// The current runtime's state of kind T, made at its first use: how a manager with a static
// interface finds the fields it keeps for this run.
template <class T>
T& currentState() {
  return Runtime::current().states().get<T>();
}

// The current runtime's state of kind T if one is running and has made it, else null: for
// calls that only take something away, which may come while a runtime ends or after it.
template <class T>
T* currentStateIfMade() {
  return Runtime::hasCurrent() ? Runtime::current().states().find<T>() : nullptr;
}

}  // namespace platform
