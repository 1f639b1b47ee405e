/*
 * Tests the magnifier on a two-coloured picture, both by the display objects it creates and by the
 * pixels they produce. setupArea() adds an enlarged view and a lens to the container, where they
 * follow the picture as children 1 and 2. updatePosition() then moves lens, view and snapshot
 * together, and setEnabled() decides whether the view shows. The colours are chosen so that a
 * wrong offset or scale turns up as red in place of blue, or the reverse.
 */
#include "toolkit/utils/Magnifier.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Factory.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Renderer.h"

namespace toolkit {
namespace {

using platform::Factory;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A picture 200 x 100: red left of x = 100, blue from there on, with nothing drawn below
// y = 80; on a container, as a page lies on the stage.
class MagnifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& graphics = picture->graphics();
    graphics.beginFill(kRed);
    graphics.drawRect(0, 0, 100, 80);
    graphics.beginFill(kBlue);
    graphics.drawRect(100, 0, 100, 80);
    // The lowest 20 points draw nothing that shows, but count for the picture's size.
    graphics.beginFill(kWhite, 0);
    graphics.drawRect(0, 80, 200, 20);
    graphics.endFill();
    // Added before any set-up, so the picture is child 0 and the tests can find the view and the
    // lens by index.
    container->addChild(picture);
    host.stage().addChild(container);
  }

  // The snapshot's pixels, found as the only bitmap among the container's grandchildren.
  std::shared_ptr<platform::Bitmap> snapshot() const {
    // The cast passes over the picture, which is a shape. The result is null when there is no view
    // with a bitmap as its single child, as before set-up.
    for (const auto& child : container->children()) {
      if (auto view = std::dynamic_pointer_cast<platform::Container>(child)) {
        if (view->numChildren() == 1) {
          if (auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(view->childAt(0)))
            return bitmap;
        }
      }
    }
    return nullptr;
  }
  // The colour the container shows at a point, drawn as the renderer draws it.
  std::uint32_t shownAt(double x, double y) const {
    // A new black block for each call, larger than the picture, so nothing from an earlier drawing
    // can be read back.
    platform::PixelBlock block(300, 200, false, 0x000000);
    platform::Renderer::drawInto(block, *container);
    return block.getPixel(static_cast<int>(x), static_cast<int>(y));
  }

  // Members are destroyed in reverse order: the magnifier goes first, and the host outlasts the
  // display objects made under it.
  platform::HeadlessHost host;
  std::shared_ptr<platform::Container> container = Factory::make<platform::Container>();
  std::shared_ptr<platform::Shape> picture = Factory::make<platform::Shape>();
  Magnifier magnifier;
};

TEST_F(MagnifierTest, SetUpSnapshotsThePictureIntoAHiddenEnlargedViewMaskedByALens) {
  magnifier.setupArea(*picture, *container, 3, 40);
  ASSERT_EQ(container->numChildren(), 3);
  auto view = std::dynamic_pointer_cast<platform::Container>(container->childAt(1));
  auto lens = container->childAt(2);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->mask(), lens);
  EXPECT_FALSE(view->visible());
  EXPECT_EQ(view->scaleX(), 3);
  EXPECT_EQ(view->scaleY(), 3);
  EXPECT_FALSE(view->inputEnabled());
  EXPECT_FALSE(view->childrenInputEnabled());
  // The size of 40 is a radius: the lens reaches 40 to each side of its own origin, which makes it
  // 80 across.
  EXPECT_EQ(lens->bounds(lens.get()), (platform::Rect{-40, -40, 80, 80}));

  auto bitmap = snapshot();
  ASSERT_TRUE(bitmap);
  EXPECT_TRUE(bitmap->smoothing());
  const auto& pixels = *bitmap->pixels();
  EXPECT_EQ(pixels.width(), 200);
  EXPECT_EQ(pixels.height(), 100);
  // getPixel32 includes the alpha in its top byte, hence the 0xFF000000 joined to each colour.
  EXPECT_EQ(pixels.getPixel32(50, 40), 0xFF000000 | kRed);
  EXPECT_EQ(pixels.getPixel32(150, 40), 0xFF000000 | kBlue);
  // y = 90 lies in the strip filled with alpha 0, so the white seen here comes from the snapshot's
  // background.
  EXPECT_EQ(pixels.getPixel32(150, 90), 0xFF000000 | kWhite) << "undrawn is opaque white";
}

TEST_F(MagnifierTest, TheSnapshotIsOfTheOwnDrawingAsLargeAsThePictureIsShown) {
  picture->setScaleX(0.5);
  picture->setScaleY(0.5);
  picture->setX(7);
  magnifier.setupArea(*picture, *container);
  const auto& pixels = *snapshot()->pixels();
  // The size follows the scale, 200 * 0.5 = 100 by 100 * 0.5 = 50, but the drawing does not.
  EXPECT_EQ(pixels.width(), 100);
  EXPECT_EQ(pixels.height(), 50);
  // Column 99 is the last red one at full size. Had the drawing been halved, red would end at 50
  // and this pixel would be blue.
  EXPECT_EQ(pixels.getPixel(99, 10), kRed) << "drawn unscaled, from its own origin";
}

TEST_F(MagnifierTest, TheLensViewAndSnapshotArePlacedFromTheLensCentreAndThePicture) {
  picture->setScaleX(2);
  picture->setX(10);
  picture->setY(20);
  magnifier.setupArea(*picture, *container);
  magnifier.updatePosition(60, 30);
  auto view = container->childAt(1);
  EXPECT_EQ(container->childAt(2)->x(), 60);
  EXPECT_EQ(container->childAt(2)->y(), 30);
  // In numbers, the view lands at (80, 70) and the snapshot inside it at (-30, -15).
  EXPECT_EQ(view->x(), 60 + 10 * 2);
  EXPECT_EQ(view->y(), 30 + 20 * 2);
  EXPECT_EQ(snapshot()->x(), -60 / 2.0);
  EXPECT_EQ(snapshot()->y(), -30 / 2.0);
}

TEST_F(MagnifierTest, InsideTheLensThePictureShowsEnlargedAboutTheLensCentre) {
  magnifier.setupArea(*picture, *container, 2, 20);
  magnifier.updatePosition(90, 40);
  EXPECT_EQ(shownAt(105, 40), kBlue) << "hidden until enabled";
  magnifier.setEnabled(true);
  EXPECT_EQ(shownAt(90, 40), kRed);
  // (105 - 90) / 2 = 7.5, so the lens shows x = 97.5, still red, where the bare picture has been
  // blue since 100.
  EXPECT_EQ(shownAt(105, 40), kRed) << "15 points from the centre shows what lies 7.5 away";
  // 25 points from the centre the view would show red; outside the lens the picture shows.
  magnifier.updatePosition(80, 40);
  // The lens now ends at 80 + 20 = 100. Without the mask, the view would put x = 80 + 12.5 = 92.5
  // here.
  EXPECT_EQ(shownAt(105, 40), kBlue);
  magnifier.setEnabled(false);
  // This is the position that gave red while enabled, so the blue below comes from the switch
  // alone.
  magnifier.updatePosition(90, 40);
  EXPECT_EQ(shownAt(105, 40), kBlue);
}

TEST_F(MagnifierTest, ASecondSetUpTakesDownTheFirstViewAndLens) {
  magnifier.setupArea(*picture, *container);
  // Holding the first view keeps it alive after its removal, so that its emptied child list can be
  // checked below.
  auto firstView = container->childAt(1);
  magnifier.setupArea(*picture, *container);
  ASSERT_EQ(container->numChildren(), 3);
  EXPECT_NE(container->childAt(1), firstView);
  EXPECT_EQ(std::dynamic_pointer_cast<platform::Container>(firstView)->numChildren(), 0);
}

TEST_F(MagnifierTest, DestroyTakesViewAndLensOffTheContainerWhereTheyStillAre) {
  magnifier.setupArea(*picture, *container);
  auto view = std::dynamic_pointer_cast<platform::Container>(container->childAt(1));
  auto lens = container->childAt(2);
  auto elsewhere = Factory::make<platform::Container>();
  // Adding the lens here takes it from the container, so destroy() must check the parent before
  // removing it.
  elsewhere->addChild(lens);
  magnifier.destroy();
  EXPECT_EQ(container->numChildren(), 1);
  EXPECT_EQ(view->numChildren(), 0);
  EXPECT_EQ(elsewhere->numChildren(), 1) << "the lens was no longer the container's";
  // A second destroy() and a later update have no expectation of their own; they must simply pass
  // without a set-up to work on.
  magnifier.destroy();
  magnifier.updatePosition(10, 10);
}

TEST_F(MagnifierTest, EnabledAndDestroyDoNothingBeforeSetUp) {
  magnifier.setEnabled(true);
  magnifier.updatePosition(10, 10);
  magnifier.destroy();
  // The one child is the picture: none of the three calls added or removed anything.
  EXPECT_EQ(container->numChildren(), 1);
}

}  // namespace
}  // namespace toolkit
