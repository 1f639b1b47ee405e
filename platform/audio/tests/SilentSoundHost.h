#pragma once

#include <filesystem>

#include "platform/audio/Mixer.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/host/HeadlessHost.h"

namespace platform {

// A headless host whose runtime plays through a mixer on the silent output, driven by the
// event loop: sound in step with the virtual clock. The output goes before the host, whose loop
// runs no turn while it closes.
struct SilentSoundHost {
  explicit SilentSoundHost(const std::filesystem::path& courseRoot, AudioFormat format = {})
      : host(courseRoot), mixer(host.runtime().tasks(), format), output(mixer, host.clock()) {
    host.runtime().setMixer(&mixer);
    host.loop().addClockDriven(output);
  }

  HeadlessHost host;
  Mixer mixer;
  SilentAudioOutput output;
};

}  // namespace platform
