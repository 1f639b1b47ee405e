#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/SilentAudioOutput.h"
#include "platform/host/HeadlessServices.h"
#include "platform/host/HostCore.h"
#include "platform/render/Renderer.h"
#include "platform/time/Clock.h"

namespace platform {

// Runs the program without a window, on a virtual clock that moves only when told to:
// tests, benchmarks and scripted walks through the course. Input is injected through the
// same queue a window feeds, every frame is drawn into an offscreen picture of the stage's
// size, sound plays on a silent output that follows the clock, a turn waits for the threads
// that decode sounds and videos rather than going on without them, and nothing ever sleeps.
class HeadlessHost {
 public:
  // The course root defaults to the current folder.
  // A host given video planes lets video take the plane path.
  explicit HeadlessHost(const std::filesystem::path& courseRoot = std::filesystem::current_path(),
                        AudioFormat soundFormat = {}, int videoPlanes = 0);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Runtime& runtime() { return core_.runtime(); }
  Stage& stage() { return core_.stage(); }
  const std::shared_ptr<Stage>& stageObject() const { return core_.stageObject(); }
  VirtualClock& clock() { return clock_; }
  Mixer& mixer() { return core_.mixer(); }
  SilentAudioOutput& soundOutput() { return sound_; }
  Renderer& renderer() { return renderer_; }
  ClassRegistry& classes() { return core_.classes(); }
  MovieLoader& movies() { return core_.movies(); }
  // Draws what changed and writes the picture of the stage; false when the file cannot be
  // written.
  bool writeSnapshot(const std::filesystem::path& png);
  HeadlessServices& services() { return services_; }
  FileReader& files() { return core_.files(); }
  FrameLoop& loop() { return core_.loop(); }
  double nowMs() const { return clock_.nowMs(); }

  // Input for the next turn.
  void pointerDown(Point at) { loop().input().push(InputQueue::PointerDown{at}); }
  void pointerMove(Point at) { loop().input().push(InputQueue::PointerMove{at}); }
  void pointerUp(Point at) { loop().input().push(InputQueue::PointerUp{at}); }
  void touchBegin(int id, Point at) { loop().input().push(InputQueue::TouchBegin{id, at}); }
  void touchMove(int id, Point at) { loop().input().push(InputQueue::TouchMove{id, at}); }
  void touchEnd(int id, Point at) { loop().input().push(InputQueue::TouchEnd{id, at}); }

  // Runs every turn that falls due at the current time, without moving the clock.
  void settle();
  // Moves the clock by `ms`, stopping at every moment something falls due on the way.
  void advanceBy(double ms);
  // Runs until `count` more frames have run.
  void advanceFrames(int count);

 private:
  VirtualClock clock_;
  HeadlessServices services_;
  HostCore core_;
  SilentAudioOutput sound_;
  Renderer renderer_;
};

}  // namespace platform
