#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/Listening.h"
#include "platform/video/Forward.h"
#include "toolkit/display/core/CoreMC.h"
#include "toolkit/display/video/VideoState.h"

namespace toolkit {

// Where the video layer shows its video, over a stream of a local file. The surface sets itself
// up anew, with a new stream, every time it is put on the stage, and then sends "initialized";
// it sends "finished" when the stream plays to its end. Its two kinds differ only in where the
// picture goes: SVideo onto the stage's hardware video plane, RVideo into a video object in the
// display tree. Used by VideoManager alone. Abstract: only the two kinds are made.
class CoreVideo : public platform::Classed<CoreVideo, CoreMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // The flag, and the volume back to 1 for what plays next.
  void activate() override;
  // Stops the video, forgets its source and clears the flag: every further setState is
  // ignored until a source is given and the surface is activated again.
  void deactivate() override;

  // Ignored for the current state, and while the surface has no source, is not set up or is
  // not active. PLAYING resumes from PAUSED and starts the source from its beginning from any
  // other state; STOPPED goes back to the beginning; RESET closes the stream.
  void setState(const VideoState& value);
  void seekTo(double seconds);
  // Heard at once; kept for the stream until the next activation.
  void adjustVolume(double volume);
  void setSource(std::string source) { _source = std::move(source); }
  void setViewport(const platform::Rect& viewport) { _viewport = viewport; }

  bool isInited() const { return _isInited; }
  // Seconds, from the stream's metadata; none until they have arrived.
  std::optional<double> duration() const { return _duration; }
  // Seconds into the stream; 0 before the surface is set up.
  double time() const;
  // The time as a part of the duration; 0 while the duration is not known.
  double completeRatio() const;

 protected:
  // Sets the surface up on every arrival on the stage: the added-to-stage listener stays.
  void initWithStage() override;
  // A new stream at volume 1, then "initialized". Kinds prepare their picture's place first.
  virtual void initialize();
  // Closes the stream; kinds then take it off their picture's place.
  virtual void closeStream();
  // Starts the source from its beginning and listens for the end; kinds show the picture
  // first.
  virtual void playStream();

  platform::Rect _viewport;
  std::optional<std::string> _source;
  const VideoState* _state = nullptr;
  bool _isInited = false;
  std::optional<double> _duration;
  std::shared_ptr<platform::VideoStream> netStream;
  // The volume the stream plays at.
  double sTransform = 1;

 private:
  void initStream();
  void resumeStream();
  void pauseStream();
  void stopStream();
  void listenForStatus(platform::Listening listen);
  void statusChanged(platform::Event& event);
  void onMetaData(platform::Event& event);
};

}  // namespace toolkit
