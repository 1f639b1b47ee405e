#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/ErrorSink.h"
#include "platform/time/Clock.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweenable.h"

namespace platform {

using TweenId = std::uint64_t;
using DelayedCallId = std::uint64_t;

// Made with designated initializers, naming only what differs from the defaults:
// `{.delaySeconds = 0.5, .onComplete = done}`.
struct TweenOptions {
  Ease ease{};  // empty: Easing::expoOut()
  double delaySeconds = 0;
  // Runs once, after the end values are set; not when the tween is killed or overwritten.
  Callback<void()> onComplete{};
  // Runs after each update that moved the tween, the last one included.
  Callback<void()> onUpdate{};
};

// Animates named properties of objects over time, and runs delayed calls; one per runtime.
//
// update() works through everything that fell due since the last one in time order, so what
// course code sees does not depend on when frames fall: before anything due at time d happens
// (a tween's start or end, a delayed call), every tween is brought to d, and what a callback
// starts at d starts at d. Things due at the same time happen in the order they were made.
// Only a delayed call or completion of zero length made by a callback waits for the next
// update, so that one that makes itself again cannot hold the frame forever.
//
// Targets are held weakly: a tween whose target is gone ends silently. Every callback is an
// error boundary, and callbacks may make and kill tweens and delayed calls freely.
class TweenEngine {
 public:
  TweenEngine(const Clock& clock, ErrorSink errors);
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Tweens the target's properties to the given values, starting from the values they have
  // when the tween starts (after its delay); properties the target lacks are ignored. Ends at
  // once, without completion, every earlier tween of the target that animates any of the same
  // properties, with all of its properties. A fade towards an alpha above 0 makes the target
  // visible when it starts; a fade that ends at alpha 0 hides it when it ends. A target that
  // is already gone gets no tween.
  TweenId to(std::weak_ptr<Tweenable> target, double seconds,
             std::vector<std::pair<std::string, double>> values, TweenOptions options = {});
  // Stops the target's tweens where they stand, without callbacks; delayed calls go on.
  void killTweensOf(const Tweenable* target);

  // Runs the call once after the delay. Calls never replace one another.
  DelayedCallId delayedCall(double seconds, Callback<void()> call);
  // Cancels every pending delayed call whose callback has this key (the same object and
  // member function, or copies of the same function).
  void killDelayedCallsTo(const CallbackKey& key);

  // Stops every tween and cancels every delayed call, without callbacks.
  void killAll();

  bool isTweening(const Tweenable* target) const;
  // Tweens waiting for their delay or running.
  std::size_t activeCount() const;

  // Brings everything to the clock's time; the host calls it once a frame, never from inside
  // a tween callback.
  void update();

 private:
  enum class Phase { waiting, running, finished };

  struct Property {
    std::string name;
    double from = 0;
    double to = 0;
  };

  struct Tween {
    TweenId id;
    std::weak_ptr<Tweenable> target;
    const Tweenable* targetAddress;
    double startMs;
    double durationMs;
    // A zero-length tween made inside an update ends in the next one, so a completion that
    // makes such a tween again cannot hold the update forever.
    std::uint64_t endsFromUpdate;
    std::vector<Property> properties;
    Ease ease;
    Callback<void()> onComplete;
    Callback<void()> onUpdate;
    Phase phase = Phase::waiting;
    bool hidesAtEnd = false;
  };

  struct DelayedCall {
    DelayedCallId id;
    double dueMs;
    std::uint64_t runsFromUpdate;  // as for Tween::endsFromUpdate
    Callback<void()> call;
    bool pending = true;
  };

  // Something to happen in this update: a tween's start or end, or a delayed call.
  struct Due {
    enum class Kind { start, end, call };
    double atMs;
    std::uint64_t order;
    Kind kind;
    Tween* tween;
    DelayedCall* call;
  };

  class UpdatePass;

  // The time things made now start from: the time being worked through inside an update.
  double currentMs() const;
  // The first update that may run something due at dueMs made now.
  std::uint64_t firstUpdateFor(double dueMs) const;
  // Waiting or running, with its target still there.
  static bool live(const Tween& tween);
  static bool matches(const Tween& tween, const Tweenable* target);
  void overwrite(const Tweenable* target,
                 const std::vector<std::pair<std::string, double>>& values);
  // Adds to due_ what falls due by untilMs among the tweens and calls with ids from firstId
  // on, and puts due_ in the order things happen.
  void collectDue(double untilMs, std::uint64_t firstId);
  // False when a callback has killed it, or it has happened already.
  static bool stillDue(const Due& due);
  void happen(const Due& due);
  void start(Tween& tween);
  void end(Tween& tween);
  void runDelayedCall(DelayedCall& call);
  // Moves every running tween to its value at the given time.
  void bringTweensTo(double ms);
  // Sets the tween's values for the given time; a gone target finishes it silently.
  void apply(Tween& tween, double ms);
  void runUpdateCallbacks();
  void removeFinished();

  const Clock& clock_;
  ErrorSink errors_;
  Ease defaultEase_;
  // Deques keep references to their elements valid while callbacks add more.
  std::deque<Tween> tweens_;
  std::deque<DelayedCall> delayedCalls_;
  std::vector<Due> due_;  // kept between updates so that updating does not allocate
  std::uint64_t nextId_ = 1;
  bool updating_ = false;
  std::uint64_t updateSerial_ = 0;
  // The time an update has worked through; things made in callbacks start from it.
  double timeMs_;
  // The time every running tween was last brought to.
  std::optional<double> tweensAtMs_;
};

}  // namespace platform
