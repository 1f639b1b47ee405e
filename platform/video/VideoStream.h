#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/Forward.h"
#include "platform/display/PixelBlock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/ClockDriven.h"
#include "platform/time/DecoderPacing.h"
#include "platform/video/Forward.h"
#include "platform/video/VideoStatusEvent.h"

namespace platform {

// Plays a local video file: pictures decoded ahead on a thread of their own and handed over
// here, on the main thread, as the clock reaches them; the sound track through the mixer.
// Notices: VideoStatusEvent::STATUS (Started, Paused, Resumed, SeekDone, Ended) and METADATA,
// each in a later turn; FRAME, at once, when the picture to show changes.
//
// It runs on the clock: the event loop brings it to each turn's time. Under the virtual clock
// of the headless host a turn waits for the decoder, so the picture showing follows the clock
// exactly; under the real clock a late picture is skipped, never waited for.
class VideoStream : public EventDispatcher, public ClockDriven {
 public:
  static constexpr const char* METADATA = "videoMetadata";
  static constexpr const char* FRAME = "videoFrame";

  enum class State { Idle, Loading, Playing, Paused, Ended };

  // Reads through the runtime's files, plays sound through its mixer and posts to its tasks.
  explicit VideoStream(Runtime& runtime = Runtime::current());
  ~VideoStream() override;

  // Plays the file at `address` from its beginning, closing what played before. A missing or
  // unplayable file logs a message naming it and sends no notice.
  void play(std::string_view address);
  // Pausing keeps the picture and the time; resuming goes on from there.
  void pause();
  void resume();
  // Goes to `seconds` (within the stream), playing on or staying paused; after the end, the
  // stream is paused at the time sought.
  void seek(double seconds);
  // Stops and lets go of the file; the picture goes.
  void close();

  double volume() const { return volume_; }
  // Clamped to 0..1; heard at once.
  void setVolume(double volume);

  State state() const;
  // Seconds into the stream now.
  double time() const;
  // Seconds, from the file's metadata; 0 until they are known.
  double duration() const { return duration_; }
  int videoWidth() const { return width_; }
  int videoHeight() const { return height_; }
  // The picture showing, or null.
  const std::shared_ptr<PixelBlock>& currentFrame() const { return frame_; }
  // When the picture showing starts, in seconds into the stream.
  double frameTime() const { return frameTime_; }

  void advanceTo(double nowMs) override;
  std::optional<double> nextWakeMs() const override;

 private:
  // What the course asked for; while the file is read and opened, it waits to take effect.
  enum class Intent { Stopped, Play, Pause, Ended };

  // Takes what opening the file found out; false while it is not open.
  bool finishOpening();
  void showDue();
  void checkEnd();
  void startClock(double seconds);
  void startSound(double seconds);
  void stopSound();
  // Runs `notice` in a later turn, unless the stream is gone by then.
  void later(std::function<void()> notice);
  void postStatus(VideoStatus status);
  void notifyFrame();
  double clockSeconds() const;

  Runtime& runtime_;
  std::weak_ptr<const void> runtimeAlive_;
  Mixer& mixer_;
  // Under a virtual clock, turns wait for the decoder.
  const DecoderPacing pacing_;

  std::string address_;
  std::uint64_t playSerial_ = 0;
  std::unique_ptr<VideoDecodeThread> decoder_;
  bool opened_ = false;
  Intent intent_ = Intent::Stopped;
  // The clock's time at which the stream's time 0 shows, while playing.
  double originMs_ = 0;
  // The stream's time while not playing.
  double heldSeconds_ = 0;
  bool seekShowing_ = false;

  double duration_ = 0;
  double frameDuration_ = 0;
  int width_ = 0;
  int height_ = 0;
  // Known once the decoder has handed over the last picture.
  std::optional<double> endSeconds_;
  std::optional<double> nextFrameSeconds_;
  std::shared_ptr<const SoundData> sound_;
  std::shared_ptr<SoundChannel> channel_;
  double volume_ = 1;

  std::shared_ptr<PixelBlock> frame_;
  double frameTime_ = 0;
  double lastTurnMs_ = 0;
};

}  // namespace platform
