#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/display/Container.h"
#include "platform/display/Timeline.h"

namespace platform {

// A container with numbered frames, counted from 1. A clip with more than one frame plays
// by itself, one frame per stage frame, wrapping from the last frame to the first, until it
// is stopped. Entering a frame builds its new objects, removes those that left and runs the
// frame's scripts before the call returns; objects added by code are never touched by it.
class Clip : public Container {
 public:
  // Takes the timeline the factory offers, if any, and builds frame 1 from it.
  Clip();

  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }
  std::shared_ptr<DisplayObject> newInstance() const override;

  const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }
  int currentFrame() const { return currentFrame_; }
  int numFrames() const { return timeline_ ? timeline_->numFrames() : 1; }
  bool isPlaying() const { return playing_; }

  void play();
  void stop();
  // Frames beyond the last show the last; below 1, the first.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void nextFrame();
  void prevFrame();

  // The callback for the frame at `index` (counted from 0), run on every arrival at that
  // frame: by playing, by wrapping and by a jump. One per frame; an empty callback removes it.
  void setFrameCallback(int index, Callback<void()> callback);
  void clearFrameCallbacks() { callbacks_.clear(); }

  // One stage frame of playing.
  void advance();

  // Runs the first-frame scripts still waiting in the subtree: outermost first, depth first,
  // bottom first, each an error boundary of its own.
  static void runPendingScripts(const std::shared_ptr<DisplayObject>& root);
  // Every clip of the subtree in pre-order (the root first, then children bottom first).
  static void clipsOf(DisplayObject& root, std::vector<std::shared_ptr<Clip>>& out);
  // Stops every clip of the subtree, at every depth.
  static void stopAll(DisplayObject& root);

 protected:
  void childInserted(int index, DisplayObject& child, bool onTop) override;
  void childRemoving(int index, DisplayObject& child) override;

 private:
  void enterFrame(int frame);
  // Removes the objects whose run ends and builds the new ones; returns those built.
  std::vector<std::shared_ptr<DisplayObject>> placeFrame(int from, int to);
  void runFrameActions();
  int insertionIndex(int depth) const;
  bool isOwnTimelineChild(const DisplayObject& child) const;

  std::shared_ptr<const Timeline> timeline_;
  int currentFrame_ = 1;
  bool playing_ = false;
  bool scriptsPending_ = true;
  // The object of each instance whose run the current frame is in.
  std::map<std::uint32_t, std::weak_ptr<DisplayObject>> live_;
  std::map<int, Callback<void()>> callbacks_;
  // Children added by code beneath every timeline object.
  int bottomCodeChildren_ = 0;
};

}  // namespace platform
