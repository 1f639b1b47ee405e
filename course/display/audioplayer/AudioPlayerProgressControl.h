#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Classed.h"
#include "platform/display/Shape.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

class AudioPlayerHandle;
class AudioPlayerProgressBar;

// The seek bar: a track (the first plain drawing among its children, its left end at x 0), the
// filled bar over it and a knob. It shows a position of the sound as a place on the track and,
// while the knob is dragged, turns the knob's place back into a position, which it reports
// with "progressUpdated" when the knob is let go.
class AudioPlayerProgressControl
    : public platform::Classed<AudioPlayerProgressControl, toolkit::CoreMC> {
 public:
  // Finds the knob, the bar and the track and puts the knob and the bar at 0.
  AudioPlayerProgressControl();

  static const platform::ClassInfo& staticClassInfo();

  // Activates the knob and follows its drags.
  void activate() override;
  // Deactivates the knob and ends a drag in progress without reporting it.
  void deactivate() override;

  // Shows the position (milliseconds) on the track; with no duration yet, at 0. Ignored while
  // the knob is held: the pointer alone places it then.
  void setProgress(double ms);
  // The sound's length in milliseconds, cut to whole milliseconds.
  void setDuration(double ms) { _duration = static_cast<std::int32_t>(ms); }
  // Milliseconds: the last position shown or dragged to.
  double progress() const { return _progress; }

  const std::shared_ptr<AudioPlayerHandle>& handle() const { return handle_; }
  const std::shared_ptr<AudioPlayerProgressBar>& progressBar() const { return progressBar_; }
  const std::shared_ptr<platform::Shape>& guideBar() const { return guideBar_; }

 private:
  void initProgressAdjustment(platform::Event& event);
  void stopProgressAdjustment(platform::Event& event);
  // Once a frame during a drag: follows the pointer while it lies over the track's range.
  void adjustProgress(platform::Event& event);
  void updateProgress(double x);
  // Puts the knob and the end of the bar at x.
  void place(double x);
  // Follows the start and the end of the knob's drags, or stops following them.
  void followHandle(platform::Listening follow);
  void followFrames(platform::Listening follow);

  std::shared_ptr<AudioPlayerHandle> handle_;
  std::shared_ptr<AudioPlayerProgressBar> progressBar_;
  std::shared_ptr<platform::Shape> guideBar_;
  double _progress = 0;
  std::int32_t _duration = 0;
  bool adjusting_ = false;
};

}  // namespace tiravo
