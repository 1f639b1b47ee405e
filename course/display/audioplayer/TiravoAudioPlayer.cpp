/*
 * Joins the four controls to the sound manager, which is addressed by the name held in _source.
 * Control events lead to play, pause, stop, seek or volume calls; in the other direction, a frame
 * listener copies the sound's position to the seek bar while it plays. A source has to be set
 * before playing, and the sound object is looked up at each start. The play button's state is both
 * input and output: a press is read from it, and a stop or a failed start sets it back up.
 */
#include "course/display/audioplayer/TiravoAudioPlayer.h"

#include <cassert>

#include "course/display/audioplayer/AudioPlayerPlayButton.h"
#include "course/display/audioplayer/AudioPlayerProgressControl.h"
#include "course/display/audioplayer/AudioPlayerStopButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeControl.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/enum/states/ButtonState.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {

using platform::Listener;
using toolkit::ButtonEvent;
using toolkit::ButtonState;
using toolkit::MediaPlayerEvent;
using vellin::AudioManager;

namespace {
constexpr double kSlideSeconds = 0.4;
}  // namespace

TiravoAudioPlayer::TiravoAudioPlayer()
    : playButton_(getFirstChildOfType<AudioPlayerPlayButton>()),
      stopButton_(getFirstChildOfType<AudioPlayerStopButton>()),
      progressControl_(getFirstChildOfType<AudioPlayerProgressControl>()),
      volumeControl_(getFirstChildOfType<AudioPlayerVolumeControl>()) {
  assert(playButton_ && stopButton_ && progressControl_ && volumeControl_ &&
         "the player's drawing holds its four controls");
  // The volume control is only hidden, not removed: playAudio still reads its volume, which starts
  // at the maximum.
  if (vellin::AppPropsManager::getProp(vellin::CommonProps::HAS_TOUCHSCREEN).asBool()) {
    volumeControl_->setVisible(false);
    progressControl_->setY(kTouchProgressY);
  }
  // No shared pointer to this object exists yet; one sharing its lifetime token expires
  // exactly when the player goes, which is all the two weak registries need.
  const std::shared_ptr<const void> token = lifetimeToken().lock();
  // The aliasing constructor of shared_ptr combines the token's ownership with the address of this
  // object, so the pointer takes no part in deleting the player.
  AudioManager::setAudioPlayer(std::shared_ptr<vellin::IAudioPlayer>(token, this));
  // Placed directly and not through setVisibility, whose weak_from_this needs an owner that does
  // not exist during construction.
  setX(DEF_POS.x);
  setY(DEF_POS.y + kHiddenOffset);
  setAlpha(0);
  setVisible(false);
  vellin::RefreshManager::registerObserver(std::shared_ptr<vellin::IRefreshObserver>(token, this));
}

const platform::ClassInfo& TiravoAudioPlayer::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.display.audioplayer.TiravoAudioPlayer", &toolkit::CoreMC::staticClassInfo(),
      {"vellin.interfaces.IAudioPlayer", "vellin.interfaces.IRefreshObserver"});
  return info;
}

void TiravoAudioPlayer::listenToControls(platform::Listening listen) {
  const auto onButton = Listener::bind(this, &TiravoAudioPlayer::buttonInteraction);
  const auto onProgress = Listener::bind(this, &TiravoAudioPlayer::progressUpdated);
  const auto onVolume = Listener::bind(this, &TiravoAudioPlayer::volumeUpdated);
  if (listen == platform::Listening::On) {
    // The play button is followed on its press and the stop button on its click; both reach
    // buttonInteraction, which tells them apart by the event's target.
    playButton_->addEventListener(ButtonEvent::PRESSED, onButton);
    stopButton_->addEventListener(ButtonEvent::CLICKED, onButton);
    progressControl_->addEventListener(MediaPlayerEvent::PROGRESS_UPDATED, onProgress);
    volumeControl_->addEventListener(MediaPlayerEvent::VOLUME_UPDATED, onVolume);
  } else {
    playButton_->removeEventListener(ButtonEvent::PRESSED, onButton);
    stopButton_->removeEventListener(ButtonEvent::CLICKED, onButton);
    progressControl_->removeEventListener(MediaPlayerEvent::PROGRESS_UPDATED, onProgress);
    volumeControl_->removeEventListener(MediaPlayerEvent::VOLUME_UPDATED, onVolume);
  }
}

void TiravoAudioPlayer::activate() {
  CoreMC::activate();
  playButton_->activate();
  stopButton_->activate();
  progressControl_->activate();
  volumeControl_->activate();
  // Removal in deactivate binds the same methods again, so it relies on listeners bound to the
  // same object and method being equal.
  listenToControls(platform::Listening::On);
  setVisibility(true);
}

void TiravoAudioPlayer::deactivate() {
  CoreMC::deactivate();
  // The seek bar first, so that a drag it ends lets the stop put it back at 0; the buttons
  // after the stop, which sets the play button up, and a frame-based button set to a state
  // other than disabled becomes active again.
  progressControl_->deactivate();
  stopAudio();
  playButton_->deactivate();
  stopButton_->deactivate();
  volumeControl_->deactivate();
  listenToControls(platform::Listening::Off);
  setVisibility(false);
}

void TiravoAudioPlayer::buttonInteraction(platform::Event& event) {
  if (event.target() == stopButton_.get()) {
    // Any target other than the stop button is taken as the play button. Its toggle has already
    // happened, so down asks for playing and up for a pause.
    stopAudio();
  } else if (playButton_->state() == &ButtonState::DOWN) {
    playAudio();
  } else {
    pauseAudio();
  }
}

void TiravoAudioPlayer::progressUpdated(platform::Event&) {
  // Arrives once at the end of a drag, so the sound is moved on release and not at each frame.
  AudioManager::setPositionOfSound(_source, progressControl_->progress());
}

void TiravoAudioPlayer::volumeUpdated(platform::Event&) {
  AudioManager::setVolumeOfSound(_source, volumeControl_->volume());
}

void TiravoAudioPlayer::setSource(const std::string& value) {
  _source = value;
  stopAudio();
  // Loading only makes the sound available under its name; playAudio fetches it when the user asks
  // for it.
  AudioManager::loadSound(_source, /*supressSounds=*/true, /*autoPlay=*/false,
                          /*isGlobal=*/false, /*belongsToPlayer=*/true);
}

void TiravoAudioPlayer::checkProgress(platform::Event&) {
  // During a drag the seek bar ignores this value, so the frame listener can keep running while
  // the knob is held.
  if (sound_)
    progressControl_->setProgress(sound_->position());
}

void TiravoAudioPlayer::followFrames(platform::Listening follow) {
  const auto listener = Listener::bind(this, &TiravoAudioPlayer::checkProgress);
  if (follow == platform::Listening::On) {
    addEventListener(platform::Event::FRAME, listener);
  } else {
    removeEventListener(platform::Event::FRAME, listener);
  }
}

void TiravoAudioPlayer::playAudio() {
  if (_source.empty())
    return;
  sound_ = AudioManager::getSound(_source);
  // A missing sound or a length of 0 cannot be played. The press has already put the button down,
  // so it is raised again to match the silence.
  if (!sound_ || sound_->duration() == 0) {
    playButton_->setState(ButtonState::UP);
    return;
  }
  // The duration comes before the frame listener, because the seek bar shows each position at 0
  // until it has one.
  progressControl_->setDuration(sound_->duration());
  // Playing starts at the control's present volume: step 3 gives 0.6, and a muted control gives 0.
  AudioManager::play(_source, volumeControl_->volume());
  report(MediaPlayerEvent::STARTED_PLAYING);
  followFrames(platform::Listening::On);
}

void TiravoAudioPlayer::pauseAudio() {
  AudioManager::pause(_source);
  // Without the frame listener the knob stays where the pause left it.
  followFrames(platform::Listening::Off);
  report(MediaPlayerEvent::PAUSED);
}

void TiravoAudioPlayer::stopAudio() {
  AudioManager::stop(_source);
  playButton_->setState(ButtonState::UP);
  // Has no effect while the knob is held, since the seek bar then follows the pointer alone.
  progressControl_->setProgress(0);
  followFrames(platform::Listening::Off);
  report(MediaPlayerEvent::STOPPED_PLAYING);
}

std::int32_t TiravoAudioPlayer::progress() const {
  // The conversion drops the fraction: 1250.9 becomes 1250.
  return static_cast<std::int32_t>(AudioManager::getPositionOfSound(_source));
}

void TiravoAudioPlayer::setVisibility(bool show) {
  // The tween gets a weak pointer, so the call itself hands over no ownership of the player. The
  // slide runs between y -65 when shown and -45 when hidden.
  platform::Runtime::current().tweens().to(
      weak_from_this(), kSlideSeconds,
      {{"y", show ? DEF_POS.y : DEF_POS.y + kHiddenOffset}, {"alpha", show ? 1.0 : 0.0}});
}

void TiravoAudioPlayer::report(const char* type) {
  MediaPlayerEvent event(type);
  dispatchEvent(event);
}

}  // namespace tiravo
