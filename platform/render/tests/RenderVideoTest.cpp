/*
 * Checks that a playing stream reaches the rendered output both through a Video object in the
 * display tree and through a plane beneath that tree. Each test makes its own host, lets playClip
 * start the stream, attaches it to its target and advances two frames before reading pixels. The
 * stage is black, so any other colour counts as picture and the clip's exact colours do not
 * matter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Factory.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/video/Video.h"
#include "platform/video/VideoPlanes.h"
#include "platform/video/VideoStream.h"

namespace platform {
namespace {

// Drops the alpha byte so that results compare with plain 0xRRGGBB colours. The point must lie
// inside the surface, as the row is indexed directly.
std::uint32_t outputPixel(Renderer& renderer, int x, int y) {
  cairo_surface_t* surface = renderer.surface();
  // Cairo requires a flush before its pixels are read directly, or pending drawing may be missing.
  cairo_surface_flush(surface);
  auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

// The one-second test picture is never the stage colour anywhere for long.
class RenderVideoTest : public ::testing::Test {
 protected:
  void playClip(HeadlessHost& host) {
    stream = std::make_shared<VideoStream>(host.runtime());
    stream->play("clip.mp4");
    host.advanceBy(250);
  }
  std::shared_ptr<VideoStream> stream;
};

TEST_F(RenderVideoTest, AVideoObjectShowsItsStreamFittedToItsBox) {
  HeadlessHost host(TIRAVO_VIDEO_FIXTURES);
  host.stage().setColor(0x000000);
  auto video = Factory::make<Video>(640, 480);
  host.stage().addChild(video);
  playClip(host);
  video->attach(stream);
  host.advanceFrames(2);
  ASSERT_NE(video->currentFrame(), nullptr);
  EXPECT_NE(outputPixel(host.renderer(), 600, 440), 0x000000u) << "drawn across the whole box";
  EXPECT_EQ(outputPixel(host.renderer(), 700, 500), 0x000000u) << "nothing outside it";
}

TEST_F(RenderVideoTest, APlaneLiesBeneathTheWholeTree) {
  HeadlessHost host(TIRAVO_VIDEO_FIXTURES, {}, 1);
  host.stage().setColor(0x000000);
  auto& plane = host.runtime().videoPlanes().plane(0);
  playClip(host);
  plane.setViewport({0, 0, 320, 240});
  plane.attach(stream);
  auto cover = Factory::make<Shape>();
  cover->graphics().beginFill(0x00FF00);
  cover->graphics().drawRect(0, 0, 100, 100);
  host.stage().addChild(cover);
  host.advanceFrames(2);
  // (50, 50) lies in both the cover and the viewport, (200, 200) in the viewport alone, and (400,
  // 300) in neither.
  EXPECT_EQ(outputPixel(host.renderer(), 50, 50), 0x00FF00u) << "the tree covers the plane";
  EXPECT_NE(outputPixel(host.renderer(), 200, 200), 0x000000u) << "the plane shows elsewhere";
  EXPECT_EQ(outputPixel(host.renderer(), 400, 300), 0x000000u) << "outside its viewport";
}

}  // namespace
}  // namespace platform
