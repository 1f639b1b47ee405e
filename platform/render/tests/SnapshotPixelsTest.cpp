/*
 * Checks drawing into pixel blocks, the writing of snapshot files and the loading of images,
 * comparing pixels directly instead of using reference pictures. The drawInto tests need no stage
 * or host, because the object is drawn straight into a block through a matrix. The loading tests
 * put files in a course folder that serves as the host's root, start a load, and let the host
 * settle so that the callback runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/Bitmap.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;

TEST(SnapshotDrawInto, DrawsInTheObjectsOwnCoordinatesThroughTheMatrix) {
  // A dot of radius 12.7 about its origin, moved by (r, r) into a block of 2r whole pixels.
  const double r = 12.7;
  auto dot = filledCircle(0, 0, r, 0xFF0000);
  // None of these three may reach the block: the position would push the dot out of it, and the
  // opacity would leave an alpha near 0x33.
  dot->setX(300);
  dot->setScaleX(5);
  dot->setAlpha(0.2);
  PixelBlock block(2 * r, 2 * r, true, 0x00000000);
  // 2r is 25.4, cut to 25 whole pixels. The dot is centred on (12.7, 12.7), so columns 1 and 23 of
  // row 12 are inside it, while the corner pixel, about 17 from the centre, stays clear.
  ASSERT_EQ(block.width(), 25);
  const auto before = block.revision();
  Renderer::drawInto(block, *dot, Matrix::translation(r, r));
  EXPECT_NE(block.revision(), before);
  // Its own position, scale and opacity are left out.
  EXPECT_TRUE(near(block.getPixel32(12, 12), 0xFFFF0000));
  EXPECT_TRUE(near(block.getPixel32(1, 12), 0xFFFF0000));
  EXPECT_TRUE(near(block.getPixel32(23, 12), 0xFFFF0000));
  EXPECT_EQ(block.getPixel32(0, 0), 0u);
}

TEST(SnapshotDrawInto, PicturesAreSmoothedOnlyWhenAsked) {
  auto source = std::make_shared<PixelBlock>(2, 1, false);
  source->setPixel32(0, 0, 0xFF000000);
  source->setPixel32(1, 0, 0xFFFFFFFF);
  auto picture = Factory::make<Bitmap>(source);
  for (bool smoothing : {false, true}) {
    PixelBlock block(40, 1, false, 0xFFFFFFFF);
    Renderer::drawInto(block, *picture, Matrix::scaling(20, 1), smoothing);
    // At 20 columns per source pixel, column 19 is the last black one, so any grey there comes
    // from smoothing.
    std::uint32_t middle = block.getPixel(19, 0) & 0xFF;
    if (smoothing) {
      EXPECT_GT(middle, 0x20u);
    } else {
      EXPECT_EQ(middle, 0u);
    }
  }
}

TEST(SnapshotFiles, SnapshotsReportWhatTheyCannotWrite) {
  HeadlessHost host;
  Renderer renderer(host.stage());
  renderer.renderFrame();
  EXPECT_FALSE(renderer.writeSnapshot("/nonexistent-folder/stage.png"));
  EXPECT_FALSE(Renderer::writeSnapshot(*filledRect(0, 0, 10, 10, 0), "/nonexistent-folder/x.png"));
  // A shape with nothing drawn gives no snapshot either, even with a usable path.
  EXPECT_FALSE(Renderer::writeSnapshot(*Factory::make<Shape>(), testing::outputPath("nothing")));
  auto stagePicture = testing::outputPath("stage");
  ASSERT_TRUE(renderer.writeSnapshot(stagePicture));
  auto read = PixelBlock::fromPng(stagePicture.string());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width(), 1024);
  EXPECT_EQ(read->height(), 768);
}

class SnapshotImages : public ::testing::Test {
 protected:
  // The host is built from root, so root must stay declared before host: members are initialised
  // in the order of declaration, not of this list.
  SnapshotImages() : root(testing::outputPath("course").parent_path() / "course"), host(root) {
    std::filesystem::create_directories(root / "assets");
  }

  std::filesystem::path root;
  HeadlessHost host;
};

TEST_F(SnapshotImages, AnImageLoadsInALaterTurnWithEveryPixelAsStored) {
  // Separator marks are exact colours, and clear pixels read 0.
  PixelBlock original(3, 2, true, 0x00000000);
  original.setPixel32(0, 0, 0xFF0000FF);
  original.setPixel32(1, 0, 0xFF010000);
  original.setPixel32(2, 1, 0xFF123456);
  ASSERT_TRUE(original.writePng((root / "assets" / "guide.png").string()));

  std::shared_ptr<PixelBlock> loaded;
  std::string error = "not answered";
  // The callback writes to locals by reference, so settle must run before they go out of scope.
  // The preset error text shows that load itself has not answered yet.
  ImageLoader::load(host.files(), "assets/guide.png",
                    [&](std::shared_ptr<PixelBlock> pixels, std::string message) {
                      loaded = std::move(pixels);
                      error = std::move(message);
                    });
  EXPECT_EQ(error, "not answered");
  host.settle();
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(error, "");
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(loaded->getPixel32(x, y), original.getPixel32(x, y)) << x << ", " << y;
  }
}

TEST_F(SnapshotImages, AFailedLoadNamesTheFile) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load starts.
  std::ofstream(root / "assets" / "notes.png") << "not a picture";
  // One file does not exist and the other is no PNG; both must answer with a null block and a
  // message containing the address.
  for (const char* address : {"assets/missing.png", "assets/notes.png"}) {
    std::string error;
    bool answered = false;
    ImageLoader::load(host.files(), address,
                      [&](std::shared_ptr<PixelBlock> pixels, std::string message) {
                        answered = true;
                        EXPECT_EQ(pixels, nullptr);
                        error = std::move(message);
                      });
    host.settle();
    EXPECT_TRUE(answered);
    EXPECT_NE(error.find(address), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace platform
