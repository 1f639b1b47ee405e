#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/Mixer.h"
#include "platform/display/Stage.h"
#include "platform/files/AddressResolver.h"
#include "platform/files/FileReader.h"
#include "platform/host/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoPlanes.h"

namespace platform {

class ApplicationServices;
class Clock;

// What every host runs the program with: the runtime on the host's clock, the sound mixer,
// file access below the course root, the stage and the event loop. The host adds its own
// clock, system services and outputs around it.
class HostCore {
 public:
  // The clock and services must outlive the core.
  HostCore(const Clock& clock, ApplicationServices& services,
           const std::filesystem::path& courseRoot, AudioFormat soundFormat = {},
           int videoPlanes = 0);
  ~HostCore();
  HostCore(const HostCore&) = delete;
  HostCore& operator=(const HostCore&) = delete;

  Runtime& runtime() { return runtime_; }
  Mixer& mixer() { return mixer_; }
  VideoPlanes& videoPlanes() { return videoPlanes_; }
  const AddressResolver& resolver() const { return resolver_; }
  FileReader& files() { return files_; }
  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stageObject() const { return stage_; }
  FrameLoop& loop() { return loop_; }

 private:
  Runtime runtime_;
  Mixer mixer_;
  VideoPlanes videoPlanes_;
  AddressResolver resolver_;
  FileReader files_;
  std::shared_ptr<Stage> stage_;
  FrameLoop loop_;
};

}  // namespace platform
