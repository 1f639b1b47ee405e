#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/tests/SilentSoundHost.h"
#include "platform/video/VideoStatusEvent.h"
#include "platform/video/VideoStream.h"

namespace platform {

// A video stream on the headless host, run by its event loop, with its notices recorded.
class PlayingStream : public ::testing::Test {
 protected:
  PlayingStream() {
    stream->addEventListener(VideoStatusEvent::STATUS, Listener::function([this](Event& event) {
                               statuses.push_back(static_cast<VideoStatusEvent&>(event).status());
                             }));
    stream->addEventListener(VideoStream::METADATA,
                             Listener::function([this](Event&) { ++metadataNotices; }));
  }

  // Plays the one-second clip (24 pictures of 320 x 240, with sound) and lets it open.
  void playClip() {
    stream->play("clip.mp4");
    sound.host.settle();
  }

  SilentSoundHost sound{TIRAVO_VIDEO_FIXTURES};
  std::shared_ptr<VideoStream> stream = std::make_shared<VideoStream>();
  std::vector<VideoStatus> statuses;
  int metadataNotices = 0;
};

}  // namespace platform
