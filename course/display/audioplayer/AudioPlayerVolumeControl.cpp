/*
 * Keeps one volume step and makes the indicators, the mute button and the listeners agree with it.
 * Clicks on an indicator and presses of the mute button both end in setVolume, which stores the
 * step, redraws the parts and then sends the event. The step in force before a mute is kept aside
 * for the press that lifts it.
 */
#include "course/display/audioplayer/AudioPlayerVolumeControl.h"

#include <algorithm>
#include <cassert>

#include "course/display/audioplayer/AudioPlayerVolumeButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeIndicator.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/enum/states/ButtonState.h"
#include "toolkit/events/ComponentEvent.h"
#include "toolkit/events/MediaPlayerEvent.h"

namespace tiravo {

using platform::Listener;
using toolkit::ButtonState;

AudioPlayerVolumeControl::AudioPlayerVolumeControl()
    : volumeButton_(getFirstChildOfType<AudioPlayerVolumeButton>()) {
  collectChildrenToVector(indicators_);
  assert(volumeButton_ && "the volume control's drawing holds a mute button");
  // Runs last because setVolume uses both the button and the collected indicators.
  setVolume(MAX_VOLUME);
}

const platform::ClassInfo& AudioPlayerVolumeControl::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.display.audioplayer.AudioPlayerVolumeControl",
      &toolkit::CoreMC::staticClassInfo());
  return info;
}

void AudioPlayerVolumeControl::activate() {
  CoreMC::activate();
  setPartsActive(true);
}

void AudioPlayerVolumeControl::deactivate() {
  CoreMC::deactivate();
  setPartsActive(false);
}

void AudioPlayerVolumeControl::setPartsActive(bool active) {
  const auto onStep = Listener::bind(this, &AudioPlayerVolumeControl::indicatorSelected);
  const auto onMute = Listener::bind(this, &AudioPlayerVolumeControl::toggleMute);
  for (const auto& indicator : indicators_) {
    if (active) {
      indicator->activate();
      indicator->addEventListener(toolkit::ComponentEvent::SELECTED, onStep);
    } else {
      indicator->deactivate();
      indicator->removeEventListener(toolkit::ComponentEvent::SELECTED, onStep);
    }
  }
  if (active) {
    volumeButton_->activate();
    volumeButton_->addEventListener(toolkit::ButtonEvent::PRESSED, onMute);
  } else {
    volumeButton_->deactivate();
    volumeButton_->removeEventListener(toolkit::ButtonEvent::PRESSED, onMute);
  }
}

void AudioPlayerVolumeControl::setVolume(std::int32_t step) {
  _volume = step;
  // Step 0 leaves the button alone, so it stays down when the call comes from toggleMute.
  if (step > 0)
    volumeButton_->setState(ButtonState::UP);
  // Indexes start at 0 and steps at 1: step 3 turns on indexes 0, 1 and 2.
  for (std::size_t i = 0; i < indicators_.size(); ++i)
    indicators_[i]->setState(static_cast<std::int32_t>(i) < step);
  toolkit::MediaPlayerEvent updated(toolkit::MediaPlayerEvent::VOLUME_UPDATED);
  dispatchEvent(updated);
}

void AudioPlayerVolumeControl::indicatorSelected(platform::Event& event) {
  // The position of the sender gives the step: index 2 becomes step 3. A target that is not among
  // the indicators changes nothing.
  const auto chosen =
      std::find_if(indicators_.begin(), indicators_.end(),
                   [&](const auto& indicator) { return indicator.get() == event.target(); });
  if (chosen != indicators_.end())
    setVolume(static_cast<std::int32_t>(chosen - indicators_.begin()) + 1);
}

void AudioPlayerVolumeControl::toggleMute(platform::Event&) {
  // The button has already toggled when this runs, so down means the press has just muted. From
  // step 3 the first press stores 3 before setVolume overwrites it with 0, and the second brings 3
  // back.
  if (volumeButton_->state() == &ButtonState::DOWN) {
    volumeBeforeMute_ = _volume;
    setVolume(0);
  } else {
    setVolume(volumeBeforeMute_);
  }
}

}  // namespace tiravo
