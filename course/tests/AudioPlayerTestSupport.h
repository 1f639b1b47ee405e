#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/display/audioplayer/AudioPlayerHandle.h"
#include "course/display/audioplayer/AudioPlayerPlayButton.h"
#include "course/display/audioplayer/AudioPlayerProgressBar.h"
#include "course/display/audioplayer/AudioPlayerProgressControl.h"
#include "course/display/audioplayer/AudioPlayerStopButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeControl.h"
#include "course/display/audioplayer/AudioPlayerVolumeIndicator.h"
#include "course/display/audioplayer/TiravoAudioPlayer.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo::testing {

// A clip of the class with `frames` frames of a w x h box.
template <class T>
std::shared_ptr<T> drawn(int frames, double w, double h) {
  auto timeline = platform::TimelineBuilder()
                      .frame()
                      .place(1, "face", [w, h] { return platform::testing::box(0, 0, w, h); })
                      .repeatFrame(frames - 1)
                      .build();
  return platform::Factory::makeWithTimeline<T>(timeline);
}

// The player's drawing as the library has it: play and stop buttons, a seek bar whose track is
// 200 points wide, and a mute button with five steps of 10 points each.
inline std::shared_ptr<const platform::Timeline> playerArt() {
  using platform::Matrix;
  auto at = [](double x, double y) {
    platform::PlacementLook look;
    look.matrix = Matrix::translation(x, y);
    return look;
  };
  auto seekBar = platform::TimelineBuilder()
                     .frame()
                     .place(1, "track", [] { return platform::testing::box(0, 0, 200, 6); })
                     .place(2, "bar", [] { return drawn<AudioPlayerProgressBar>(1, 200, 6); })
                     .place(3, "knob", [] { return drawn<AudioPlayerHandle>(2, 10, 10); })
                     .build();
  auto volume = platform::TimelineBuilder().frame().place(
      1, "mute", [] { return drawn<AudioPlayerVolumeButton>(3, 20, 20); });
  for (int i = 0; i < 5; ++i) {
    volume.place(
        2 + i, "step", [] { return drawn<AudioPlayerVolumeIndicator>(2, 10, 20); }, "",
        at(30 + 12 * i, 0));
  }
  auto volumeArt = volume.build();
  return platform::TimelineBuilder()
      .frame()
      .place(1, "play", [] { return drawn<AudioPlayerPlayButton>(3, 30, 30); })
      .place(
          2, "stop", [] { return drawn<AudioPlayerStopButton>(3, 30, 30); }, "", at(40, 0))
      .place(
          3, "seek",
          [seekBar] {
            return platform::Factory::makeWithTimeline<AudioPlayerProgressControl>(seekBar);
          },
          "", at(80, 10))
      .place(
          4, "volume",
          [volumeArt] {
            return platform::Factory::makeWithTimeline<AudioPlayerVolumeControl>(volumeArt);
          },
          "", at(300, 0))
      .build();
}

// The shown movie's page sound "page.mp3" of 800 ms, a tap sound "tap.mp3", and the player in a
// bar 300 points down the stage, so the player shows on the stage. Every event the player sends
// is noted.
class AudioPlayerFixture : public vellin::testing::SoundFixture {
 protected:
  static constexpr double kPageMs = 800;

  AudioPlayerFixture() {
    writeSound(std::string(kActivityFolder) + "page.mp3", static_cast<int>(kPageMs));
    writeSound(std::string(kActivityFolder) + "tap.mp3", 100);
    bar_->setY(300);
    host().stage().addChild(bar_);
    bar_->addChild(player_);
    for (const char* type :
         {toolkit::MediaPlayerEvent::STARTED_PLAYING, toolkit::MediaPlayerEvent::PAUSED,
          toolkit::MediaPlayerEvent::STOPPED_PLAYING}) {
      player_->addEventListener(type, platform::Listener::function([this](platform::Event& e) {
                                  sent.push_back(e.type());
                                }));
    }
  }
  // The player stays on the stage until the host goes: it must stop reporting to this
  // fixture first.
  ~AudioPlayerFixture() override { player_->removeListeners(); }

  TiravoAudioPlayer& player() { return *player_; }
  const std::shared_ptr<TiravoAudioPlayer>& playerObject() { return player_; }

  // The page sound set as the source, loaded, and the player opened.
  void openWithPageSound() {
    player_->setSource("page.mp3");
    player_->activate();
    host().settle();
    host().advanceBy(400);
    sent.clear();
  }

  // A press and a release at the middle of the object.
  void click(const platform::DisplayObject& object) {
    const auto middle = middleOf(object);
    host().pointerDown(middle);
    host().settle();
    host().pointerUp(middle);
    host().settle();
  }
  static platform::Point middleOf(const platform::DisplayObject& object) {
    const auto box = object.bounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  // A stage point at x along the seek bar's track.
  platform::Point onTrack(double x) { return player_->progressControl()->localToGlobal({x, 3}); }
  double soundPosition() { return vellin::AudioManager::getPositionOfSound("page.mp3"); }
  int playFrame() { return player_->playButton()->currentFrame(); }
  double handleX() { return player_->progressControl()->handle()->x(); }

  std::vector<std::string> sent;

 private:
  std::shared_ptr<platform::Container> bar_ = platform::Factory::make<platform::Container>();
  std::shared_ptr<TiravoAudioPlayer> player_ =
      platform::Factory::makeWithTimeline<TiravoAudioPlayer>(playerArt());
};

}  // namespace tiravo::testing
