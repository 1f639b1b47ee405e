#pragma once

#include <filesystem>

#include "platform/audio/Mixer.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/host/HeadlessHost.h"

namespace platform {

// A headless host for sound tests, with names for its mixer and silent output: sound in step
// with the virtual clock.
struct SilentSoundHost {
  explicit SilentSoundHost(const std::filesystem::path& courseRoot, AudioFormat format = {})
      : host(courseRoot, format), mixer(host.mixer()), output(host.soundOutput()) {}

  HeadlessHost host;
  Mixer& mixer;
  SilentAudioOutput& output;
};

}  // namespace platform
