#include "toolkit/utils/ZoomManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"

namespace toolkit {
namespace {

using platform::Point;

// A content movie the size of the stage, in a container a little below the stage's top, with a
// zoom manager attached and activated; fingers are injected as the touch screen sends them.
class ZoomManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holder->setY(40);
    holder->addChild(content);
    host.stage().addChild(holder);
  }

  void attach(std::optional<platform::Rect> containerDims = std::nullopt) {
    manager = std::make_unique<ZoomManager>(content.get(), containerDims);
    manager->activate();
  }

  void down(int id, Point at) { host.touchBegin(id, at), host.settle(); }
  void move(int id, Point at) { host.touchMove(id, at), host.settle(); }
  void up(int id, Point at) { host.touchEnd(id, at), host.settle(); }

  // Two fingers side by side, `spread` apart from `left`; the right one moves out or in to
  // each spread in turn, then both lift.
  void pinch(Point left, double spread, const std::vector<double>& spreads) {
    down(1, left);
    down(2, {left.x + spread, left.y});
    for (double to : spreads)
      move(2, {left.x + to, left.y});
    up(2, {left.x + spreads.back(), left.y});
    up(1, left);
  }
  // A pinch about the middle of the stage that takes the content from scale 1 to `scale`.
  void zoomTo(double scale) { pinch({462, 384}, 100, {100 * scale}); }

  // Two fingers 100 points apart drag by `by`, in steps that keep their spread within a few
  // points; then both lift.
  void drag(Point by) {
    constexpr int kSteps = 20;
    const Point step{by.x / kSteps, by.y / kSteps};
    Point first{400, 300}, second{500, 300};
    down(3, first);
    down(4, second);
    for (int i = 0; i < kSteps; ++i) {
      first = {first.x + step.x, first.y + step.y};
      move(3, first);
      second = {second.x + step.x, second.y + step.y};
      move(4, second);
    }
    up(3, first);
    up(4, second);
  }

  // Long enough for a spring-back of 0.4 s to end.
  void springBack() { host.advanceBy(450); }

  void expectAt(double scale, Point position) {
    EXPECT_NEAR(content->scaleX(), scale, 1e-9);
    EXPECT_NEAR(content->scaleY(), scale, 1e-9);
    EXPECT_NEAR(content->x(), position.x, 1e-9);
    EXPECT_NEAR(content->y(), position.y, 1e-9);
  }

  platform::HeadlessHost host;
  std::shared_ptr<platform::Container> holder = platform::Factory::make<platform::Container>();
  std::shared_ptr<platform::Container> content = platform::testing::boxed(1024, 768, "content");
  std::unique_ptr<ZoomManager> manager;
};

TEST_F(ZoomManagerTest, APinchZoomsAboutTheFingersCentre) {
  attach();
  // The fingers start at 462 and 562 and end at 462 and 662: one step of 2 about x = 562.
  const Point centre{562, 384};
  const Point underCentre = content->globalToLocal(centre);
  zoomTo(2);
  const Point stillUnder = content->localToGlobal(underCentre);
  EXPECT_NEAR(stillUnder.x, centre.x, 1e-9);
  EXPECT_NEAR(stillUnder.y, centre.y, 1e-9);
  // In the holder's coordinates, which lie 40 points lower, the centre is at (562, 344).
  expectAt(2, {562 - 2 * 562, 344 - 2 * 344});
}

TEST_F(ZoomManagerTest, StepsComeOneByOneAndMultiplyUpToTheChangeOfSpread) {
  attach();
  pinch({462, 384}, 100, {112, 130, 150, 170});
  EXPECT_NEAR(content->scaleX(), 1.7, 1e-12);
}

TEST_F(ZoomManagerTest, APinchPastTheMaximumIsHeldThereAndSpringsBackToIt) {
  attach();
  pinch({462, 384}, 100, {120, 140, 160, 180, 200, 220, 240, 260, 280, 300});
  // The step to 2.6 was applied before it was tested; the later ones were skipped.
  EXPECT_NEAR(content->scaleX(), 2.6, 1e-9);
  const Point position{content->x(), content->y()};
  host.advanceBy(300);
  EXPECT_GT(content->scaleX(), 2.5) << "springs back over 0.4 s";
  springBack();
  expectAt(2.5, position);
}

TEST_F(ZoomManagerTest, APinchEndingBelowNormalSizeSpringsBackToItAtTheDefaultPosition) {
  attach();
  pinch({412, 384}, 200, {160});
  EXPECT_NEAR(content->scaleX(), 0.8, 1e-12);
  springBack();
  expectAt(1, {0, 0});
  drag({-50, -50});
  expectAt(1, {0, 0});
}

TEST_F(ZoomManagerTest, APinchEndingAt2Point7KeepsItsPositionSpringsTo2Point5AndPans) {
  attach();
  zoomTo(2.7);
  const Point position{content->x(), content->y()};
  springBack();
  expectAt(2.5, position);
  drag({30, 20});
  expectAt(2.5, {position.x + 30, position.y + 20});
}

TEST_F(ZoomManagerTest, ASteadyTwoFingerDragPansAfterAZoomThatEndedAtScale2) {
  attach();
  zoomTo(2);
  const Point position{content->x(), content->y()};
  drag({40, -24});
  expectAt(2, {position.x + 40, position.y - 24});
}

TEST_F(ZoomManagerTest, ADragPastAnEdgeSpringsBackToTheEdgeAtTheNextPanEvent) {
  attach();
  const struct {
    Point from;
    Point by;
    Point edge;
  } drags[] = {
      {{-20, -384}, {40, 0}, {0, -384}},
      {{-1004, -384}, {-40, 0}, {-1024, -384}},
      {{-512, -20}, {0, 40}, {-512, 0}},
      {{-512, -748}, {0, -40}, {-512, -768}},
  };
  zoomTo(2);
  for (const auto& [from, by, edge] : drags) {
    content->setX(from.x);
    content->setY(from.y);
    drag(by);
    const double past = by.x != 0 ? content->x() - edge.x : content->y() - edge.y;
    EXPECT_GT(past * (by.x + by.y), 0) << "the drag carried it one step past the edge";
    EXPECT_LT(std::abs(past), 5) << "and no further";
    springBack();
    expectAt(2, edge);
  }
}

TEST_F(ZoomManagerTest, TheAllowedPositionsFollowTheContainerDimensions) {
  attach(platform::Rect{0, 0, 1000, 700});
  zoomTo(2);
  content->setX(-990);
  content->setY(-690);
  drag({-40, -40});
  springBack();
  expectAt(2, {-1000, -700});
}

TEST_F(ZoomManagerTest, PanningStaysOffAfterAZoomEndingAtNormalSizeAndIsOnJustAboveIt) {
  attach();
  pinch({462, 384}, 100, {200, 100});
  springBack();
  expectAt(1, {0, 0});
  drag({-40, -40});
  expectAt(1, {0, 0});

  pinch({462, 384}, 100, {202, 101});
  springBack();
  ASSERT_NEAR(content->scaleX(), 1.01, 1e-12);
  // Once past one edge, every pan event springs back and moves nothing: one edge at a time.
  drag({-40, 0});
  springBack();
  drag({0, -40});
  springBack();
  expectAt(1.01, {-10.24, -7.68});
}

TEST_F(ZoomManagerTest, ANewZoomSwitchesPanningOffAndOneEndingAtNormalSizeLeavesItOff) {
  attach();
  zoomTo(2);
  pinch({412, 384}, 200, {100});
  springBack();
  expectAt(1, {0, 0});
  drag({-40, -40});
  expectAt(1, {0, 0});
}

TEST_F(ZoomManagerTest, ResetTargetPutsTheContentBackAtOnceAndStopsItsSpringBacks) {
  content->setX(5);
  attach();
  zoomTo(2.7);
  manager->resetTarget();
  expectAt(1, {5, 0});
  springBack();
  expectAt(1, {5, 0});
}

TEST_F(ZoomManagerTest, NothingZoomsOnceDeactivatedOrDestroyed) {
  attach();
  manager->deactivate();
  zoomTo(2);
  expectAt(1, {0, 0});
  manager->activate();
  manager->destroy();
  zoomTo(2);
  manager->activate();
  manager->resetTarget();
  expectAt(1, {0, 0});
}

TEST_F(ZoomManagerTest, UpdateTargetMovesTheGesturesToTheNewTarget) {
  attach();
  auto other = platform::testing::boxed(1024, 768, "other");
  other->setX(3);
  host.stage().addChild(other);
  manager->updateTarget(other.get());
  manager->activate();
  zoomTo(2);
  EXPECT_NEAR(other->scaleX(), 2, 1e-12);
  expectAt(1, {0, 0});
  manager->resetTarget();
  EXPECT_EQ(other->x(), 3);
  EXPECT_EQ(other->scaleX(), 1);
}

}  // namespace
}  // namespace toolkit
