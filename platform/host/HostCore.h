#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDecodeQueue.h"
#include "platform/display/Stage.h"
#include "platform/files/AddressResolver.h"
#include "platform/files/FileReader.h"
#include "platform/host/FrameLoop.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/MovieLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoPlanes.h"

namespace platform {

class ApplicationServices;
class Clock;

// How a host is set up.
struct HostSettings {
  std::filesystem::path courseRoot = std::filesystem::current_path();
  AudioFormat soundFormat{};
  // A host given video planes lets video take the plane path.
  int videoPlanes = 0;
  // How loaded movies know their own address: inside the installed application, or on the
  // disk for a movie run by itself.
  AddressForm movieAddresses = AddressForm::Application;
};

// What every host runs the program with: the runtime on the host's clock, the sound mixer and
// decoding queue, the video planes, file access below the course root, classes by name and the
// movie loader, the stage and the event loop. The host adds its own clock, system services and
// outputs around it.
class HostCore {
 public:
  // The clock and services must outlive the core.
  HostCore(const Clock& clock, ApplicationServices& services, const HostSettings& settings);
  ~HostCore();
  HostCore(const HostCore&) = delete;
  HostCore& operator=(const HostCore&) = delete;

  Runtime& runtime() { return runtime_; }
  Mixer& mixer() { return mixer_; }
  SoundDecodeQueue& soundDecodes() { return soundDecodes_; }
  VideoPlanes& videoPlanes() { return videoPlanes_; }
  const AddressResolver& resolver() const { return resolver_; }
  FileReader& files() { return files_; }
  ClassRegistry& classes() { return classes_; }
  MovieLoader& movies() { return movies_; }
  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stageObject() const { return stage_; }
  FrameLoop& loop() { return loop_; }

 private:
  Runtime runtime_;
  Mixer mixer_;
  SoundDecodeQueue soundDecodes_;
  VideoPlanes videoPlanes_;
  AddressResolver resolver_;
  FileReader files_;
  ClassRegistry classes_;
  MovieLoader movies_;
  std::shared_ptr<Stage> stage_;
  FrameLoop loop_;
};

}  // namespace platform
