#pragma once

#include <memory>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundData.h"
#include "platform/video/MediaInput.h"

namespace platform {

// Decodes a video file's whole sound track into memory in the mixer's format, so that it plays
// through the mixer like any sound and follows seeks by starting a new channel.
class SoundTrackDecoder {
 public:
  // Null when the file has no sound track that decodes.
  static std::shared_ptr<const SoundData> decode(MediaInput::Bytes bytes,
                                                 const AudioFormat& format);
};

}  // namespace platform
