/*
 * Tests the behaviour that video surfaces share, using RVideo because CoreVideo itself is
 * abstract. The fixture puts the surface on the stage of a headless host, which sets it up, and
 * the tests then activate it, give it a source, switch its state and advance the host's time by
 * hand. Results are read from the surface and from the stream attached to its video child.
 */
#include "toolkit/display/video/CoreVideo.h"

#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"
#include "platform/video/Video.h"
#include "platform/video/VideoStream.h"
#include "toolkit/display/video/RVideo.h"
#include "toolkit/display/video/VidEvent.h"

namespace toolkit {
namespace {

using platform::VideoStream;

// A display-tree surface on the stage of a headless host on the folder of the test videos.
class CoreVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Listening starts before addChild, since the arrival on the stage triggers the set-up and the
    // first one would otherwise go uncounted.
    surface->addEventListener(VidEvent::INITIALIZED,
                              platform::Listener::function([this](platform::Event&) { ++setUps; }));
    host.stage().addChild(surface);
  }
  std::shared_ptr<VideoStream> stream() const {
    // Child 0 is the surface's video object. It has no stream before the first play, nor after a
    // RESET.
    return std::static_pointer_cast<platform::Video>(surface->childAt(0))->stream();
  }
  // Active, with the test clip as its source, in a viewport of 320 x 240.
  void ready() {
    surface->activate();
    surface->setViewport({0, 0, 320, 240});
    surface->setSource("clip.mp4");
  }

  platform::HeadlessHost host{TIRAVO_VIDEO_FIXTURES};
  // Declared after host, so the host exists when the surface is made and is destroyed after it.
  std::shared_ptr<RVideo> surface = platform::Factory::make<RVideo>();
  int setUps = 0;
};

TEST_F(CoreVideoTest, TheSurfaceIsAbstractAndItsStatesAreAnEnumeration) {
  EXPECT_TRUE(CoreVideo::staticClassInfo().isAbstract());
  const std::pair<const VideoState*, int> members[] = {{&VideoState::STOPPED, 1},
                                                       {&VideoState::PLAYING, 2},
                                                       {&VideoState::PAUSED, 3},
                                                       {&VideoState::RESET, 4}};
  for (const auto& [member, value] : members)
    EXPECT_EQ(member->value, value);
  try {
    // The blocker was set once the four members were made, so this fifth construction throws.
    VideoState extra(5);
    ADD_FAILURE() << "a further state was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
}

TEST_F(CoreVideoTest, ItSetsItselfUpAnewWithANewVideoObjectOnEveryArrivalOnTheStage) {
  EXPECT_EQ(setUps, 1);
  EXPECT_TRUE(surface->isInited());
  // Holding the first video object keeps its address from being reused, so the inequality below
  // proves that a new one was made.
  auto firstVideo = surface->childAt(0);
  host.stage().removeChild(*surface);
  host.stage().addChild(surface);
  EXPECT_EQ(setUps, 2);
  EXPECT_EQ(surface->numChildren(), 1);
  EXPECT_NE(surface->childAt(0), firstVideo);
}

TEST_F(CoreVideoTest, StatesAreIgnoredWithoutSourceOrActivationAndForTheCurrentState) {
  surface->activate();
  surface->setState(VideoState::PLAYING);
  EXPECT_FALSE(stream()) << "played without a source";

  surface->setSource("clip.mp4");
  surface->deactivate();
  // The source is set again after deactivation, so that inactivity is all that can stop the play.
  surface->setSource("clip.mp4");
  surface->setState(VideoState::PLAYING);
  EXPECT_FALSE(stream()) << "played while inactive";

  surface->activate();
  surface->setState(VideoState::PLAYING);
  host.settle();
  host.advanceBy(300);
  auto playing = stream();
  ASSERT_TRUE(playing);
  // Repeating the current state must leave the stream at 0.3 s; a restart would put it back near
  // 0.
  surface->setState(VideoState::PLAYING);
  host.settle();
  EXPECT_NEAR(playing->time(), 0.3, 1e-6) << "playing again restarted the video";
}

TEST_F(CoreVideoTest, ResetClosesTheStreamAndDeactivateStopsIt) {
  ready();
  surface->setState(VideoState::PLAYING);
  host.advanceBy(300);
  surface->setState(VideoState::RESET);
  EXPECT_EQ(stream(), nullptr);
  // The source survives a RESET: playing again opens a stream without another setSource.
  surface->setState(VideoState::PLAYING);
  host.advanceBy(300);
  auto playing = stream();
  surface->deactivate();
  EXPECT_EQ(playing->state(), VideoStream::State::Paused);
  EXPECT_EQ(playing->time(), 0);
}

TEST_F(CoreVideoTest, DurationArrivesWithTheMetadataAndTimeIsReadFromTheStream) {
  ready();
  EXPECT_FALSE(surface->duration());
  // While the duration is unknown the ratio is 0.
  EXPECT_EQ(surface->completeRatio(), 0);
  surface->setState(VideoState::PLAYING);
  host.settle();
  ASSERT_TRUE(surface->duration());
  EXPECT_NEAR(*surface->duration(), 1, 1e-3);
  host.advanceBy(500);
  EXPECT_NEAR(surface->time(), 0.5, 1e-6);
  // Half a second into a clip of about one second gives roughly 0.5. The measured duration is used
  // because it may be off from 1 by up to a millisecond.
  EXPECT_NEAR(surface->completeRatio(), 0.5 / *surface->duration(), 1e-9);
  surface->seekTo(0.25);
  EXPECT_NEAR(surface->time(), 0.25, 1e-6);
}

TEST_F(CoreVideoTest, VolumeIsAppliedAtOnceAndGoesBackToOneOnActivation) {
  ready();
  surface->setState(VideoState::PLAYING);
  surface->adjustVolume(0.25);
  EXPECT_EQ(stream()->volume(), 0.25);
  // STOPPED comes in between so that the second PLAYING is a change of state and not ignored as a
  // repeat.
  surface->setState(VideoState::STOPPED);
  surface->activate();
  surface->setState(VideoState::PLAYING);
  EXPECT_EQ(stream()->volume(), 1);
}

}  // namespace
}  // namespace toolkit
