#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/time/TimerQueue.h"
#include "toolkit/display/video/IVideoObserver.h"
#include "toolkit/display/video/VidEvent.h"
#include "toolkit/display/video/VideoState.h"

namespace toolkit {

class CoreVideo;

// Plays at most one video at a time, in a rectangle of the stage (the viewport), and tells its
// observers, by the type texts of VidEvent, when the video is shown, clicked, finished and taken
// away. It shows video on the stage's hardware video plane when the stage offers one, else in the
// display tree. Every call but init and the observer list is ignored until init has set the
// surface up.
class VideoManager {
 public:
  VideoManager() = delete;

  // Makes the surface (in the display tree when the stage offers no plane, or when
  // `forceRegularVideo`), lets it set itself up on the stage and takes it off again; starts an
  // empty observer list.
  static void init(platform::Stage& stage, bool forceRegularVideo = false);

  // Adds the observer at the end unless it is registered already. An observer that is a
  // display object (or anything with a lifetime) is held weakly; any other must unregister
  // before it goes.
  static void registerObserver(IVideoObserver& observer);
  static void unregisterObserver(IVideoObserver& observer);
  static void clearObservers();
  // Tells every observer, in registration order. The list may change while it is walked: an
  // observer unregistered meanwhile is not told, one registered meanwhile hears the next event.
  static void notifyObserversForEvent(const std::string& type);

  // Puts the surface on top of the stage with the video at `source` ready in `viewport`
  // (stage points), closing a video still loaded; then "activated". Nothing plays yet. With
  // `enableInteraction`, a click inside the viewport (edges included) is told as
  // "interaction".
  static void loadVideo(const std::string& source, const platform::Rect& viewport,
                        bool enableInteraction = false, bool isFullScreen = false);
  // Plays 200 ms from now: from where it was paused, else from the beginning.
  static void playVideo();
  // Each cancels a pending delayed play first.
  static void stopVideo();
  static void pauseVideo();
  // Takes the video away: the surface is stopped and taken off the stage, clicks are no longer
  // heard, then "deactivated".
  static void reset();

  // The loaded video's viewport; none when nothing is loaded.
  static const std::optional<platform::Rect>& viewport();
  static bool isFullScreen();

 private:
  struct Observer {
    IVideoObserver* observer;
    // Set for an observer with a lifetime.
    std::optional<std::weak_ptr<const void>> alive;
  };

  // The manager's fields, kept for the running course.
  struct Fields {
    std::vector<Observer> observers;
    std::shared_ptr<CoreVideo> video;
    bool isAvailable = false;
    platform::TimerId timeoutID = 0;
    std::weak_ptr<platform::Stage> _stage;
    std::optional<platform::Rect> _viewport;
    bool _isFullScreen = false;
  };
  static Fields& fields();

  static void svReady(platform::Event& event);
  static void videoFinished(platform::Event& event);
  static void interactionEnabled(bool enabled);
  static void svClicked(platform::Event& event);
  static void startDelayedPlay();
  static void cancelDelayedPlay();
  // Cancels a pending delayed play, then sets the surface; ignored while unavailable.
  static void setStateAtOnce(const VideoState& state);
  static bool isRegistered(const IVideoObserver* observer);

  // The manager's own listeners, one each, so that they can be taken off again.
  static const platform::Listener& readyListener();
  static const platform::Listener& finishedListener();
  static const platform::Listener& clickListener();
};

}  // namespace toolkit
