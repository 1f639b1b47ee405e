/*
 * Advances tweens and delayed calls by working through what fell due since the last update, in
 * time order. New entries take ids from one shared counter and wait in deques; update collects the
 * due ones, runs them through happen, then moves the running tweens to the current time and calls
 * their update callbacks. timeMs_ is the moment being worked through, and entries made in
 * callbacks count from it. Killing only marks an entry: the due list holds pointers into the
 * deques, so erasing waits until the pass ends.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kAlpha = "alpha";
constexpr std::string_view kVisible = "visible";

double toMs(double seconds) {
  // Negative times count as zero, so nothing falls due before it was made.
  return std::max(0.0, seconds) * 1000;
}

}  // namespace

// Marks the engine busy for one update, so that callbacks only mark what they kill, and
// clears out the finished entries afterwards.
class TweenEngine::UpdatePass {
 public:
  explicit UpdatePass(TweenEngine& engine) : engine_(engine) {
    assert(!engine_.updating_ && "TweenEngine::update called from inside a tween callback");
    engine_.updating_ = true;
    // Entries made in this pass that must wait are stamped with this serial plus one, which
    // collectDue then holds back.
    ++engine_.updateSerial_;
  }
  ~UpdatePass() {
    engine_.updating_ = false;
    // Runs after the last use of the pointers in due_, and also when update is left by an
    // exception.
    engine_.removeFinished();
  }
  UpdatePass(const UpdatePass&) = delete;
  UpdatePass& operator=(const UpdatePass&) = delete;

 private:
  TweenEngine& engine_;
};

TweenEngine::TweenEngine(const Clock& clock, ErrorSink errors)
    : clock_(clock),
      errors_(std::move(errors)),
      defaultEase_(Easing::expoOut()),
      timeMs_(clock.nowMs()) {}

TweenId TweenEngine::to(std::weak_ptr<Tweenable> target, double seconds,
                        std::vector<std::pair<std::string, double>> values, TweenOptions options) {
  // An id is used up even when the target is gone, so the caller gets a unique one either way.
  const TweenId id = nextId_++;
  const std::shared_ptr<Tweenable> object = target.lock();
  if (!object)
    return id;  // nothing left to animate

  // Has to come before the new tween is added, or it would finish itself, and before the loop
  // below moves the names out of values.
  overwrite(object.get(), values);
  std::vector<Property> properties;
  properties.reserve(values.size());
  for (auto& [name, value] : values)
    properties.push_back({std::move(name), 0, value});

  const double startMs = currentMs() + toMs(options.delaySeconds);
  const double durationMs = toMs(seconds);
  tweens_.push_back(Tween{
      .id = id,
      .target = std::move(target),
      .targetAddress = object.get(),
      .startMs = startMs,
      .durationMs = durationMs,
      .endsFromUpdate = firstUpdateFor(startMs + durationMs),
      .properties = std::move(properties),
      .ease = options.ease ? std::move(options.ease) : defaultEase_,
      .onComplete = std::move(options.onComplete),
      .onUpdate = std::move(options.onUpdate),
  });
  return id;
}

void TweenEngine::killTweensOf(const Tweenable* target) {
  for (Tween& tween : tweens_) {
    if (matches(tween, target))
      tween.phase = Phase::finished;
  }
}

DelayedCallId TweenEngine::delayedCall(double seconds, Callback<void()> call) {
  // Sharing the counter with tweens lets ids order calls and tweens due at the same time by
  // creation.
  const DelayedCallId id = nextId_++;
  const double dueMs = currentMs() + toMs(seconds);
  delayedCalls_.push_back(DelayedCall{
      .id = id,
      .dueMs = dueMs,
      .runsFromUpdate = firstUpdateFor(dueMs),
      .call = std::move(call),
  });
  return id;
}

void TweenEngine::killDelayedCallsTo(const CallbackKey& key) {
  for (DelayedCall& call : delayedCalls_) {
    if (call.call.key() == key)
      call.pending = false;
  }
}

void TweenEngine::killAll() {
  for (Tween& tween : tweens_)
    tween.phase = Phase::finished;
  for (DelayedCall& call : delayedCalls_)
    call.pending = false;
}

bool TweenEngine::isTweening(const Tweenable* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& tween) { return matches(tween, target); });
}

std::size_t TweenEngine::activeCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(), live);
}

void TweenEngine::update() {
  UpdatePass pass(*this);
  // Keeps the update from going back if the clock reads earlier than the time already reached.
  const double nowMs = std::max(timeMs_, clock_.nowMs());
  due_.clear();
  collectDue(nowMs, 0);
  std::size_t next = 0;
  while (next < due_.size()) {
    const Due due = due_[next++];
    // An earlier callback in this pass may have killed the entry after it was collected.
    if (!stillDue(due))
      continue;
    // Something deferred from an earlier update is late; time never runs backwards.
    timeMs_ = std::max(timeMs_, due.atMs);
    const std::uint64_t firstNewId = nextId_;
    happen(due);
    // What a callback made may fall due before the rest of the list.
    if (nextId_ != firstNewId) {
      // Drops the handled entries so that the list can be sorted again with the new ones. For
      // example, if a call at 100 ms makes one due at 120 while another waits at 150, the new one
      // runs second. Collecting from firstNewId keeps the entry at 150 from being added twice.
      due_.erase(due_.begin(), due_.begin() + next);
      next = 0;
      collectDue(nowMs, firstNewId);
    }
  }
  timeMs_ = nowMs;
  bringTweensTo(nowMs);
  runUpdateCallbacks();
}

double TweenEngine::currentMs() const {
  return updating_ ? timeMs_ : clock_.nowMs();
}

std::uint64_t TweenEngine::firstUpdateFor(double dueMs) const {
  // In update 7, a call made with no delay gets 8 and waits. One made with a 10 ms delay gets 0
  // and may still run in update 7 if the clock has passed that time.
  return updating_ && dueMs <= timeMs_ ? updateSerial_ + 1 : 0;
}

bool TweenEngine::live(const Tween& tween) {
  return tween.phase != Phase::finished && !tween.target.expired();
}

bool TweenEngine::matches(const Tween& tween, const Tweenable* target) {
  // Liveness first: a gone target's address may already belong to a new object.
  return live(tween) && tween.targetAddress == target;
}

void TweenEngine::overwrite(const Tweenable* target,
                            const std::vector<std::pair<std::string, double>>& values) {
  for (Tween& tween : tweens_) {
    if (!matches(tween, target))
      continue;
    const bool shares = std::any_of(
        tween.properties.begin(), tween.properties.end(), [&](const Property& property) {
          return std::any_of(values.begin(), values.end(),
                             [&](const auto& value) { return value.first == property.name; });
        });
    // One shared name finishes the whole tween: a new tween of x also stops the y of an earlier
    // tween of x and y.
    if (shares)
      tween.phase = Phase::finished;
  }
}

void TweenEngine::collectDue(double untilMs, std::uint64_t firstId) {
  auto add = [&](double atMs, std::uint64_t order, Due::Kind kind, std::uint64_t fromUpdate,
                 Tween* tween, DelayedCall* call) {
    if (atMs <= untilMs && fromUpdate <= updateSerial_) {
      due_.push_back(Due{atMs, order, kind, tween, call});
    }
  };
  // Ids grow along each deque, so the newest entries are at the back.
  for (auto it = tweens_.rbegin(); it != tweens_.rend() && it->id >= firstId; ++it) {
    Tween& tween = *it;
    if (tween.phase == Phase::waiting) {
      // The start is never held back, even for a zero-length tween made in this pass; only its end
      // is.
      add(tween.startMs, tween.id, Due::Kind::start, 0, &tween, nullptr);
    }
    if (tween.phase != Phase::finished) {
      // Added even while the tween is waiting, since it may start and end in one update. The end
      // counts only if the start has made it running by then.
      add(tween.startMs + tween.durationMs, tween.id, Due::Kind::end, tween.endsFromUpdate, &tween,
          nullptr);
    }
  }
  for (auto it = delayedCalls_.rbegin(); it != delayedCalls_.rend() && it->id >= firstId; ++it) {
    if (it->pending) {
      add(it->dueMs, it->id, Due::Kind::call, it->runsFromUpdate, nullptr, &*it);
    }
  }
  // Kinds order a tween's own start before its end.
  std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
    if (a.atMs != b.atMs)
      return a.atMs < b.atMs;
    if (a.order != b.order)
      return a.order < b.order;
    return a.kind < b.kind;
  });
}

bool TweenEngine::stillDue(const Due& due) {
  switch (due.kind) {
    case Due::Kind::start:
      return due.tween->phase == Phase::waiting;
    case Due::Kind::end:
      return due.tween->phase == Phase::running;
    case Due::Kind::call:
      return due.call->pending;
  }
  return false;
}

void TweenEngine::happen(const Due& due) {
  switch (due.kind) {
    case Due::Kind::start:
      start(*due.tween);
      break;
    case Due::Kind::end:
      end(*due.tween);
      break;
    case Due::Kind::call:
      runDelayedCall(*due.call);
      break;
  }
}

void TweenEngine::start(Tween& tween) {
  const std::shared_ptr<Tweenable> target = tween.target.lock();
  if (!target) {
    tween.phase = Phase::finished;
    return;
  }
  // Other tweens may be moving the same target, so they are brought to this moment before the
  // starting values are read. This tween is still waiting and is not touched.
  bringTweensTo(timeMs_);
  // Leaves only properties the target has, so the value read below can be dereferenced.
  std::erase_if(tween.properties, [&](const Property& property) {
    return !target->tweenValue(property.name).has_value();
  });
  for (Property& property : tween.properties) {
    property.from = *target->tweenValue(property.name);
    if (property.name == kAlpha) {
      if (property.to > 0)
        target->setTweenValue(kVisible, 1);
      tween.hidesAtEnd = property.to <= 0;
    }
  }
  tween.phase = Phase::running;
}

void TweenEngine::end(Tween& tween) {
  // Only callbacks can look at other tweens' targets, so only they need everything at this
  // moment.
  if (tween.onUpdate.alive() || tween.onComplete.alive())
    bringTweensTo(timeMs_);
  // Set before the setters and callbacks run, so a completion sees this tween as over and can
  // start another on the same properties.
  tween.phase = Phase::finished;
  const std::shared_ptr<Tweenable> target = tween.target.lock();
  if (!target)
    return;

  // The end values exactly, whatever the ease gives at its end.
  for (const Property& property : tween.properties) {
    target->setTweenValue(property.name, property.to);
  }
  if (tween.hidesAtEnd)
    target->setTweenValue(kVisible, 0);
  runGuarded(errors_, tween.onUpdate);
  runGuarded(errors_, tween.onComplete);
}

void TweenEngine::runDelayedCall(DelayedCall& call) {
  // Cleared before the call runs, so it is spent even if the callback throws.
  call.pending = false;
  if (!call.call.alive())
    return;
  bringTweensTo(timeMs_);
  runGuarded(errors_, call.call);
}

void TweenEngine::bringTweensTo(double ms) {
  // Things that happened at this moment since the last pass left every tween in step.
  if (tweensAtMs_ == ms)
    return;
  tweensAtMs_ = ms;
  // By index: a target's setter is outside code, and may make tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].phase == Phase::running)
      apply(tweens_[i], ms);
  }
}

void TweenEngine::apply(Tween& tween, double ms) {
  const std::shared_ptr<Tweenable> target = tween.target.lock();
  if (!target) {
    tween.phase = Phase::finished;
    return;
  }
  // A zero duration counts as complete, which avoids dividing by zero. A tween from 10 to 20 that
  // starts at 100 ms and lasts 200 ms has elapsed 0.25 at 150 ms, and a linear ease gives 12.5.
  const double elapsed =
      tween.durationMs > 0 ? std::clamp((ms - tween.startMs) / tween.durationMs, 0.0, 1.0) : 1;
  const double ratio = elapsed >= 1 ? 1 : tween.ease(elapsed);
  for (const Property& property : tween.properties) {
    target->setTweenValue(
        property.name,
        ratio == 1 ? property.to : property.from + (property.to - property.from) * ratio);
  }
}

void TweenEngine::runUpdateCallbacks() {
  // Tweens made by these callbacks have not moved yet, so the pass stops at the current end.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    const Tween& tween = tweens_[i];
    // Tweens that ended in this pass are skipped here because end has already run their callback.
    if (tween.phase == Phase::running && tween.onUpdate.alive()) {
      runGuarded(errors_, tween.onUpdate);
    }
  }
}

void TweenEngine::removeFinished() {
  std::erase_if(tweens_, [](const Tween& tween) { return tween.phase == Phase::finished; });
  std::erase_if(delayedCalls_, [](const DelayedCall& call) { return !call.pending; });
}

}  // namespace platform
