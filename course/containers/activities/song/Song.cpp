/*
 * Turns the audio player's started, paused and stopped events into calls on both animations, with
 * isPaused_ deciding whether a start resumes them or plays them afresh. The fades take another
 * path: a one-shot timer fades in the music box, and a callback on one of the box's frames fades
 * in the theme. Either part may be absent, so each use checks for it.
 */
#include "course/containers/activities/song/Song.h"

#include "course/containers/activities/song/AnimatingSongMC.h"
#include "course/containers/activities/song/MusicBox.h"
#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "course/library/Library.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/core/CoreMC.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

using toolkit::MediaPlayerEvent;

const platform::ClassInfo& Song::staticClassInfo() {
  static const platform::ClassInfo info(Library::SONG,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

void Song::initWithComponents() {
  ControllerWithPH::initWithComponents();
  // A static setting, not one of this page's own, so destroy has to switch it back.
  AnimatingMCManager::setAllowSimultaneousAnimations(true);
  musicBox_ = getFirstChildOfType<MusicBox>();
  if (musicBox_) {
    musicBox_->addCallbackOnFrame(platform::Callback<void()>::bind(this, &Song::initThemeAnimation),
                                  kThemeFrameIndex);
  }
  themeAnimation_ = getLastChildOfType<AnimatingSongMC>();
  if (!musicBox_ || !themeAnimation_)
    log("a song needs a music box and a theme animation");
  audioPlayer_ = vellin::AudioManager::audioPlayer();
  listenToPlayer(platform::Listening::On);
  fadeInTimer_ = platform::Runtime::current().timers().setTimeout(
      kMusicBoxDelayMs, platform::Callback<void()>::bind(this, &Song::fadeInMusicBox));
}

void Song::listenToPlayer(platform::Listening listen) {
  // The player is held weakly and may be gone; the cast also gives null for a player that is not a
  // CoreMC and so offers no event methods here.
  auto player = std::dynamic_pointer_cast<toolkit::CoreMC>(audioPlayer_.lock());
  if (!player)
    return;
  const auto listener = platform::Listener::bind(this, &Song::audioPlayerChange);
  for (const char* type : {MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::STOPPED_PLAYING,
                           MediaPlayerEvent::PAUSED}) {
    if (listen == platform::Listening::On)
      player->addEventListener(type, listener);
    else
      player->removeEventListener(type, listener);
  }
}

// The raw pointers are for immediate use; the shared pointers in the members keep the parts alive.
std::vector<AnimatingMC*> Song::animations() const {
  std::vector<AnimatingMC*> parts;
  if (musicBox_)
    parts.push_back(musicBox_.get());
  if (themeAnimation_)
    parts.push_back(themeAnimation_.get());
  return parts;
}

void Song::audioPlayerChange(platform::Event& event) {
  const auto& type = event.type();
  if (type == MediaPlayerEvent::STARTED_PLAYING) {
    for (auto* part : animations()) {
      if (isPaused_)
        part->continueAnimation(true);
      else
        part->playAnimation(true);
    }
    // Cleared after the loop so that both parts take the same branch. After a pause, the first
    // start continues them and a second start plays them anew.
    isPaused_ = false;
  } else if (type == MediaPlayerEvent::STOPPED_PLAYING) {
    // Otherwise a stop during a pause would make the next start resume instead of play afresh.
    isPaused_ = false;
    reset();
  } else if (type == MediaPlayerEvent::PAUSED) {
    isPaused_ = true;
    for (auto* part : animations())
      part->pauseAnimation();
  }
}

void Song::fadeInMusicBox() {
  if (musicBox_)
    musicBox_->animationInit();
}

void Song::initThemeAnimation() {
  if (themeAnimation_)
    themeAnimation_->animationInit();
}

// Only the theme fades out; the box stays visible, and its next run to the theme frame brings the
// theme back.
void Song::reset() {
  for (auto* part : animations())
    part->stopAnimation();
  if (themeAnimation_)
    themeAnimation_->animationTerminate();
}

void Song::refresh() {
  ControllerWithPH::refresh();
  reset();
}

void Song::destroy() {
  platform::Runtime::current().timers().cancel(fadeInTimer_);
  // Must precede the reset of audioPlayer_, through which the listeners are removed.
  listenToPlayer(platform::Listening::Off);
  audioPlayer_.reset();
  musicBox_ = nullptr;
  themeAnimation_ = nullptr;
  AnimatingMCManager::setAllowSimultaneousAnimations(false);
  ControllerWithPH::destroy();
}

}  // namespace tiravo
