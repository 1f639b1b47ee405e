#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Forward.h"
#include "platform/time/Clock.h"

namespace platform {

// The headless host's output: plays nothing, and at every turn mixes exactly as many frames
// as the clock has moved on, so positions and end notices follow the virtual clock to the
// frame. It wakes the event loop when the next channel ends.
class SilentAudioOutput final : public AudioOutput {
 public:
  // Its timeline starts at the clock's present time; both must outlive it.
  SilentAudioOutput(Mixer& mixer, const Clock& clock);
  ~SilentAudioOutput() override;
  SilentAudioOutput(const SilentAudioOutput&) = delete;
  SilentAudioOutput& operator=(const SilentAudioOutput&) = delete;

  std::int64_t heardFrame() const override;
  void advanceTo(double nowMs) override;
  std::optional<double> nextWakeMs() const override;

 private:
  std::int64_t frameAt(double nowMs) const;

  Mixer& mixer_;
  const Clock& clock_;
  const double originMs_;
  std::vector<std::int16_t> discarded_;
};

}  // namespace platform
