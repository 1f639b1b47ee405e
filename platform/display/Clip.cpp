/*
 * Moves a clip from frame to frame, keeping the children its timeline places in step with the
 * current frame and running scripts and callbacks on arrival. The jumps and advance pick a target
 * frame; a real change goes through enterFrame, which calls placeFrame for the objects and then
 * runFrameActions. A child's timelineDepth_ tells who governs its place: zero or more for the
 * timeline, negative for code. live_ remembers the instances already built in their present run,
 * and scriptsPending_ marks a clip whose scripts still wait.
 */
#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/display/Factory.h"
#include "platform/runtime/Runtime.h"

namespace platform {

namespace {

// Runs a script as its own error boundary when a runtime is there to hear of errors.
template <class F>
void guarded(F&& script) {
  if (Runtime::hasCurrent()) {
    runGuarded(Runtime::current().errorSink(), script);
  } else {
    script();
  }
}

}  // namespace

// Builds the objects of frame 1 but runs no scripts: scriptsPending_ stays true until
// runPendingScripts or a parent's enterFrame reaches this clip.
Clip::Clip() : timeline_(Factory::takeTimeline()) {
  playing_ = numFrames() > 1;
  if (timeline_)
    placeFrame(0, 1);
}

const ClassInfo& Clip::staticClassInfo() {
  static const ClassInfo info("platform.Clip", &Container::staticClassInfo());
  return info;
}

std::shared_ptr<DisplayObject> Clip::newInstance() const {
  return Factory::makeWithTimeline<Clip>(timeline_);
}

bool Clip::isOwnTimelineChild(const DisplayObject& child) const {
  return child.timelineDepth_ >= 0 && child.parent_ == this;
}

// Finds the child index for a new timeline object by looking only at timeline children. With
// depths 2 and 8 at indexes 1 and 4, depth 5 goes to index 2, directly above its lower neighbour,
// so code children at 2 and 3 end up above it. With only depth 8 there, it takes index 4 and
// pushes that object up. With no timeline children it goes above the counted bottom children.
int Clip::insertionIndex(int depth) const {
  int below = -1, belowDepth = 0, above = -1, aboveDepth = 0;
  for (int i = 0; i < numChildren(); ++i) {
    const auto& child = *children()[static_cast<std::size_t>(i)];
    if (!isOwnTimelineChild(child))
      continue;
    int d = child.timelineDepth_;
    if (d < depth && (below < 0 || d > belowDepth))
      below = i, belowDepth = d;
    if (d > depth && (above < 0 || d < aboveDepth))
      above = i, aboveDepth = d;
  }
  if (below >= 0)
    return below + 1;
  if (above >= 0)
    return above;
  return std::min(bottomCodeChildren_, numChildren());
}

// Counts code children put beneath the timeline. One added on top is not counted even in an empty
// clip, so a timeline object placed later still lands below it.
void Clip::childInserted(int index, DisplayObject& child, bool onTop) {
  if (child.timelineDepth_ < 0 && !onTop && index <= bottomCodeChildren_) {
    // Only a child that lands beneath every timeline object counts as a bottom child.
    bool belowAllTimeline = true;
    for (int i = 0; i < index; ++i) {
      if (isOwnTimelineChild(*children()[static_cast<std::size_t>(i)]))
        belowAllTimeline = false;
    }
    if (belowAllTimeline)
      ++bottomCodeChildren_;
  }
  Container::childInserted(index, child, onTop);
}

void Clip::childRemoving(int index, DisplayObject& child) {
  if (child.timelineDepth_ < 0) {
    if (index < bottomCodeChildren_)
      --bottomCodeChildren_;
  } else if (child.parent_ == this) {
    // Taken away by code (or by a frame change): the timeline no longer places it, and until
    // its run ends it stays away.
    child.timelineDepth_ = -1;
  }
  Container::childRemoving(index, child);
}

std::vector<std::shared_ptr<DisplayObject>> Clip::placeFrame(int from, int to) {
  Factory::DeferScripts defer;
  // Iterates over a copy, because the loop erases from live_ and removal listeners run in the
  // middle of it.
  const auto live = live_;
  for (const auto& [instance, weak] : live) {
    auto [first, last] = timeline_->span(instance);
    // An object survives only if both frames lie in its run: with a run of 3 to 6, a jump from 4
    // to 6 keeps it and one from 4 to 7 removes it.
    bool continues = from >= first && from <= last && to >= first && to <= last;
    if (continues)
      continue;
    live_.erase(instance);
    if (auto object = weak.lock(); object && isOwnTimelineChild(*object))
      removeChild(*object);
  }

  std::vector<std::shared_ptr<DisplayObject>> built;
  for (const auto& placement : timeline_->frame(to).placements) {
    // The entry stays even when code took the object away or it has expired, which keeps it from
    // being built again before its run ends.
    if (auto it = live_.find(placement.instance); it != live_.end()) {
      auto object = it->second.lock();
      const Placement* before = timeline_->placement(from, placement.instance);
      // The look is applied only where the timeline itself changes it between the two frames, so a
      // position set by code lasts until then.
      if (object && isOwnTimelineChild(*object) && before && !(before->look == placement.look)) {
        placement.look.applyTo(*object);
      }
      continue;
    }
    // A new object has its name and placed look before its constructors' bodies run.
    Factory::PlacedAs placed(placement);
    auto object = placement.make();
    if (!object)
      continue;
    if (placed.pending()) {
      // `make` handed back an object made earlier: it takes its look now.
      object->setName(placement.name);
      placement.look.applyTo(*object);
    }
    object->timelineInstance_ = placement.instance;
    live_[placement.instance] = object;
    int index = insertionIndex(placement.depth);
    // Set before addChildAt, since childInserted reads it to tell timeline children from code
    // children.
    object->timelineDepth_ = placement.depth;
    addChildAt(object, index);
    built.push_back(object);
  }
  return built;
}

void Clip::enterFrame(int frame) {
  // Empty while the constructor runs; otherwise it keeps the clip alive if a script drops the last
  // outside reference.
  auto self = weak_from_this().lock();
  int from = currentFrame_;
  currentFrame_ = frame;
  auto built = placeFrame(from, frame);
  if (!self) {
    // A jump from a constructor: the scripts wait, like those of frame 1, until the object is
    // complete.
    scriptsPending_ = true;
    return;
  }
  runFrameActions();
  std::vector<std::shared_ptr<Clip>> pending;
  for (const auto& object : built)
    clipsOf(*object, pending);
  for (const auto& clip : pending) {
    if (!clip->scriptsPending_)
      continue;
    clip->scriptsPending_ = false;
    clip->runFrameActions();
  }
}

void Clip::runFrameActions() {
  scriptsPending_ = false;
  const int frame = currentFrame_;
  if (timeline_) {
    // Copied: a script may jump and the frame reference must stay valid regardless.
    const auto scripts = timeline_->frame(frame).scripts;
    for (const auto& script : scripts) {
      // A jump inside a script has already run the new frame's actions, so the rest of the old
      // frame's scripts and its callback are dropped.
      if (currentFrame_ != frame)
        return;
      guarded([&] { script(*this); });
    }
  }
  auto it = callbacks_.find(frame - 1);
  if (it != callbacks_.end() && currentFrame_ == frame) {
    // Copied, since the callback may replace or clear its own entry while running.
    auto callback = it->second;
    guarded([&] { callback(); });
  }
}

void Clip::clipsOf(DisplayObject& root, std::vector<std::shared_ptr<Clip>>& out) {
  if (auto* clip = dynamic_cast<Clip*>(&root)) {
    out.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
  }
  if (auto* container = dynamic_cast<Container*>(&root)) {
    for (const auto& child : container->children())
      clipsOf(*child, out);
  }
}

void Clip::runPendingScripts(const std::shared_ptr<DisplayObject>& root) {
  std::vector<std::shared_ptr<Clip>> pending;
  clipsOf(*root, pending);
  for (const auto& clip : pending) {
    // Checked just before each run, because an earlier script may have made this clip jump, which
    // clears the flag.
    if (!clip->scriptsPending_)
      continue;
    clip->runFrameActions();
  }
}

void Clip::stopAll(DisplayObject& root) {
  if (auto* clip = dynamic_cast<Clip*>(&root))
    clip->stop();
  if (auto* container = dynamic_cast<Container*>(&root)) {
    const auto children = container->children();
    for (const auto& child : children)
      stopAll(*child);
  }
}

void Clip::play() {
  playing_ = numFrames() > 1;
}

void Clip::stop() {
  playing_ = false;
}

void Clip::gotoAndStop(int frame) {
  // Set before the frame is entered, so a play() in that frame's script has the last word.
  playing_ = false;
  frame = std::clamp(frame, 1, numFrames());
  // A jump to the current frame runs nothing again; it only changes whether the clip plays.
  if (frame != currentFrame_)
    enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = numFrames() > 1;
  frame = std::clamp(frame, 1, numFrames());
  if (frame != currentFrame_)
    enterFrame(frame);
}

void Clip::nextFrame() {
  gotoAndStop(currentFrame_ + 1);
}

void Clip::prevFrame() {
  gotoAndStop(currentFrame_ - 1);
}

void Clip::setFrameCallback(int index, Callback<void()> callback) {
  if (callback.empty()) {
    callbacks_.erase(index);
  } else {
    callbacks_[index] = std::move(callback);
  }
}

void Clip::advance() {
  if (!playing_ || numFrames() <= 1)
    return;
  // With 10 frames, 9 leads to 10 and 10 leads back to 1.
  enterFrame(currentFrame_ >= numFrames() ? 1 : currentFrame_ + 1);
}

}  // namespace platform
