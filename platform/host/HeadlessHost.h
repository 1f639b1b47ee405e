#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/Stage.h"
#include "platform/files/AddressResolver.h"
#include "platform/files/CourseRoot.h"
#include "platform/files/FileReader.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/HeadlessServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Clock.h"

namespace platform {

// Runs the program without a window, on a virtual clock that moves only when told to:
// tests, benchmarks and scripted walks through the course. Input is injected through the
// same queue a window feeds, and nothing ever sleeps.
class HeadlessHost {
 public:
  // The course root defaults to the current folder.
  explicit HeadlessHost(const std::filesystem::path& courseRoot = std::filesystem::current_path());
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Runtime& runtime() { return runtime_; }
  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stageObject() const { return stage_; }
  VirtualClock& clock() { return clock_; }
  HeadlessServices& services() { return services_; }
  FileReader& files() { return files_; }
  FrameLoop& loop() { return loop_; }
  double nowMs() const { return clock_.nowMs(); }

  // Input for the next turn.
  void pointerDown(Point at) { loop_.input().push(InputQueue::PointerDown{at}); }
  void pointerMove(Point at) { loop_.input().push(InputQueue::PointerMove{at}); }
  void pointerUp(Point at) { loop_.input().push(InputQueue::PointerUp{at}); }
  void touchBegin(int id, Point at) { loop_.input().push(InputQueue::TouchBegin{id, at}); }
  void touchMove(int id, Point at) { loop_.input().push(InputQueue::TouchMove{id, at}); }
  void touchEnd(int id, Point at) { loop_.input().push(InputQueue::TouchEnd{id, at}); }

  // Runs every turn that falls due at the current time, without moving the clock.
  void settle();
  // Moves the clock by `ms`, stopping at every moment something falls due on the way.
  void advanceBy(double ms);
  // Runs until `count` more frames have run.
  void advanceFrames(int count);

 private:
  VirtualClock clock_;
  Runtime runtime_;
  HeadlessServices services_;
  AddressResolver resolver_;
  FileReader files_;
  std::shared_ptr<Stage> stage_;
  FrameLoop loop_;
};

}  // namespace platform
