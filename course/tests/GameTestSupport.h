#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/movie/ClassRegistry.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo::testing {

// A host for a game: the instruction card is a 200 x 100 box centred on its origin with a text
// field, the well-done screen a 300 x 200 box centred likewise; the cheer lasts 2 s and the
// audio player is a counting one.
class GameFixture : public vellin::testing::SoundFixture {
 protected:
  GameFixture() {
    writeSound("assets/sounds/cheer.mp3", 2000);
    vellin::AudioManager::setAudioPlayer(player_);
    auto& classes = host().classes();
    classes.registerByOwnNames<InfoButton, WellDone>();
    classes.linkTimeline(
        InfoButton::staticClassInfo().fullName(),
        platform::TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(-100, -50, 200, 100); })
            .place(2, "field", [] { return platform::Factory::make<platform::TextField>(); })
            .build());
    classes.linkTimeline(
        WellDone::staticClassInfo().fullName(),
        platform::TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(-150, -100, 300, 200); })
            .build());
  }

  // A press and a release at one point, and what they set off at once.
  void tap(platform::Point at) {
    host().pointerDown(at);
    host().pointerUp(at);
    host().settle();
  }
  int playing() { return mixer().playingCount(); }
  // When the earliest of the playing sounds will end, in mixed frames.
  std::int64_t firstEnd() { return mixer().nextEndFrame().value_or(-1); }

 private:
  std::shared_ptr<vellin::testing::CountingPlayer> player_ =
      std::make_shared<vellin::testing::CountingPlayer>();
};

}  // namespace tiravo::testing
