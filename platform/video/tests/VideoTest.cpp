/*
 * Checks the two things that show a stream's picture: the video object on the display list and the
 * plane behind a viewport. Each is attached to the fixture's stream, the host's clock is moved on,
 * and the picture it gives must be the stream's own current one, or none once detached. A growing
 * revision number stands for a change that needs drawing.
 */
#include "platform/video/Video.h"

#include <gtest/gtest.h>

#include "platform/display/Factory.h"
#include "platform/video/VideoPlanes.h"
#include "platform/video/tests/PlayingStream.h"

namespace platform {
namespace {

using VideoObject = PlayingStream;

TEST_F(VideoObject, ItsBoundsAreItsBoxWhereverItIs) {
  auto video = Factory::make<Video>(100, 50);
  video->setX(10);
  video->setY(20);
  // In its own space the box stays at the origin; with no space given, its position is added.
  EXPECT_EQ(video->bounds(video.get()), (Rect{0, 0, 100, 50}));
  EXPECT_EQ(video->bounds(nullptr), (Rect{10, 20, 100, 50}));

  video->setWidth(1024);
  video->setHeight(768);
  // Setting the size changes the box itself, unlike stretching by scale, and needs no stream.
  EXPECT_EQ(video->scaleX(), 1);
  EXPECT_EQ(video->bounds(nullptr), (Rect{10, 20, 1024, 768}));
  EXPECT_EQ(video->currentFrame(), nullptr);
}

TEST_F(VideoObject, SmoothingIsOffUntilAskedFor) {
  auto video = Factory::make<Video>();
  EXPECT_FALSE(video->smoothing());
  const auto before = video->revision();
  video->setSmoothing(true);
  EXPECT_TRUE(video->smoothing());
  EXPECT_GT(video->revision(), before);
}

TEST_F(VideoObject, ShowsTheAttachedStreamsPictureAsItChanges) {
  auto video = Factory::make<Video>();
  playClip();
  video->attach(stream);
  EXPECT_EQ(video->currentFrame(), stream->currentFrame());
  ASSERT_TRUE(video->currentFrame());

  const auto before = video->revision();
  // By 100 ms the clip has moved from picture 0 to picture 2, so the object must have noted a
  // change without being asked.
  sound.host.advanceBy(100);
  EXPECT_EQ(video->currentFrame(), stream->currentFrame());
  EXPECT_GT(video->revision(), before);
}

TEST_F(VideoObject, DetachedOrReplacedStreamIsNoLongerShown) {
  auto video = Factory::make<Video>();
  playClip();
  video->attach(stream);
  video->detach();
  EXPECT_EQ(video->stream(), nullptr);
  EXPECT_EQ(video->currentFrame(), nullptr);

  const auto before = video->revision();
  // The stream plays on, but its new pictures must no longer touch the detached object.
  sound.host.advanceBy(100);
  EXPECT_EQ(video->revision(), before);

  auto other = std::make_shared<VideoStream>();
  video->attach(stream);
  // The second stream was never played and has no picture. The first is still playing, and neither
  // its present picture nor a later one may show through.
  video->attach(other);
  EXPECT_EQ(video->currentFrame(), nullptr);
  sound.host.advanceBy(100);
  EXPECT_EQ(video->currentFrame(), nullptr);
}

TEST_F(VideoObject, StreamOutlivesTheObjectsThatShowedIt) {
  auto video = Factory::make<Video>();
  playClip();
  video->attach(stream);
  video.reset();
  // The picture changes at about 42 and 83 ms, after the object has gone, so the stream's notices
  // must not reach for it.
  sound.host.advanceBy(100);
  EXPECT_TRUE(stream->currentFrame());
}

TEST(VideoPlanes, AStageOffersNoneUnlessGivenSome) {
  EXPECT_EQ(VideoPlanes().count(), 0);
  EXPECT_EQ(VideoPlanes(1).count(), 1);
}

using VideoPlaneTest = PlayingStream;

TEST_F(VideoPlaneTest, PlaneShowsItsStreamInItsViewport) {
  VideoPlanes planes(1);
  auto& plane = planes.plane(0);
  EXPECT_TRUE(plane.viewport().isEmpty());
  plane.setViewport({0, 0, 1024, 768});
  playClip();
  plane.attach(stream);
  // Attaching a 320 x 240 clip leaves the viewport as it was set.
  EXPECT_EQ(plane.viewport(), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(plane.currentFrame(), stream->currentFrame());
  sound.host.advanceBy(100);
  EXPECT_EQ(plane.currentFrame(), stream->currentFrame());

  plane.detach();
  EXPECT_EQ(plane.currentFrame(), nullptr);
}

}  // namespace
}  // namespace platform
