/*
 * Loads one sound file through the asset manager and plays it on a channel that is replaced at
 * each start. The constructor requests the file, soundLoaded() stores the data, and play() opens a
 * channel and listens for its end, which arrives in soundFinishedPlaying(). The state and the
 * pause position link the calls: pause() saves where to resume, while stop() clears it.
 */
#include "vellin/audio/SoundObject.h"

#include <cassert>
#include <utility>

#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AssetsManager.h"
#include "vellin/utils/misc/PropText.h"

namespace vellin {

SoundObject::SoundObject(const std::string& name, bool supress, bool autoPlay, bool isGlobal,
                         bool belongsToPlayer, Completion callbackOnComplete, bool isBackground)
    : _supress(supress),
      _autoPlay(autoPlay),
      _belongsToPlayer(belongsToPlayer),
      _callbackOnComplete(std::move(callbackOnComplete)),
      _isBackground(isBackground),
      _ID(makeID(name, isGlobal)),
      fileRequest_(name, toolkit::AssetType::SOUND,
                   AssetRequest::Callback::bind(this, &SoundObject::soundLoaded), isGlobal) {
  AssetsManager::assetRequest(fileRequest_);
}

std::string SoundObject::makeID(const std::string& name, bool isGlobal) {
  return isGlobal ? name : propText(CommonProps::CURRENT_SWF_PATH) + "_" + name;
}

void SoundObject::soundLoaded(const Asset& sound) {
  if (destroyed_)
    return;
  // Background music comes through here again after each end, so with auto-play this call also
  // starts the next repetition.
  _sound = std::get<std::shared_ptr<platform::Sound>>(sound);
  if (_autoPlay)
    play();
}

void SoundObject::play(std::int32_t startPosition, Completion callbackOnComplete) {
  if (state_ == IS_PLAYING)
    return;
  // Stored before the check for data, so a callback given too early still serves the start that
  // soundLoaded() makes.
  if (!callbackOnComplete.empty())
    _callbackOnComplete = std::move(callbackOnComplete);
  // Nothing to start yet; an auto-play sound starts by itself when its data arrives.
  if (!_sound)
    return;
  // After a pause the old channel is still held; its listener must go before the pointer is
  // overwritten.
  listenToChannel(platform::Listening::Off);
  state_ = IS_PLAYING;
  channel_ = _sound->play(startPosition == -1 ? pausePosition_ : startPosition, sndTransform_);
  listenToChannel(platform::Listening::On);
  pausePosition_ = 0;
}

void SoundObject::soundFinishedPlaying(platform::Event&) {
  // The callback or a listener may drop the last owner; this reference keeps the members valid
  // until the function returns.
  auto keepAlive = weak_from_this().lock();
  // Set before the callback runs, because play() returns at once while the state is IS_PLAYING.
  state_ = IS_STOPPED;
  listenToChannel(platform::Listening::Off);
  if (_isBackground) {
    AssetsManager::assetRequest(fileRequest_);
    return;
  }
  // A copy, since the callback may replace the stored one while it runs.
  const Completion called = _callbackOnComplete;
  called();
  // A callback that started this sound again with a callback of its own keeps that one, and a
  // sound playing again is no one-shot that ended.
  if (_callbackOnComplete == called)
    _callbackOnComplete = {};
  if (state_ != IS_PLAYING)
    sendCompletion();
}

void SoundObject::pause() {
  if (state_ != IS_PLAYING)
    return;
  state_ = IS_PAUSED;
  pausePosition_ = channel_->position();
  channel_->stop();
}

void SoundObject::stop() {
  if (state_ == IS_STOPPED)
    return;
  assert(channel_ && "a sound that plays or is paused has a channel");
  auto keepAlive = weak_from_this().lock();
  state_ = IS_STOPPED;
  pausePosition_ = 0;
  channel_->stop();
  if (_autoPlay)
    sendCompletion();
}

void SoundObject::setVolume(double value) {
  sndTransform_ = value;
  if (channel_)
    channel_->setVolume(value);
}

double SoundObject::duration() const {
  return _sound ? _sound->length() : 0;
}

double SoundObject::position() const {
  return channel_ ? channel_->position() : 0;
}

void SoundObject::setPosition(double value) {
  // Read before stop(), which resets both the state and the pause position. The value is set
  // afterwards for that reason: paused at 1200 and moved to 3000, the next play() starts at 3000.
  const bool wasPlaying = state_ == IS_PLAYING;
  stop();
  if (wasPlaying) {
    play(static_cast<std::int32_t>(value));
  } else {
    pausePosition_ = value;
  }
}

void SoundObject::destroy() {
  // Must come before the reset, as listenToChannel() does nothing without a channel.
  listenToChannel(platform::Listening::Off);
  channel_.reset();
  _sound.reset();
  state_ = IS_STOPPED;
  destroyed_ = true;
}

void SoundObject::listenToChannel(platform::Listening listen) {
  if (!channel_)
    return;
  const auto listener = platform::Listener::bind(this, &SoundObject::soundFinishedPlaying);
  if (listen == platform::Listening::On) {
    channel_->addEventListener(platform::Event::SOUND_COMPLETE, listener);
  } else {
    channel_->removeEventListener(platform::Event::SOUND_COMPLETE, listener);
  }
}

void SoundObject::sendCompletion() {
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

}  // namespace vellin
