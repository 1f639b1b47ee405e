/*
 * Exercises the display tree through its public calls: child lists, stage notices, measured size,
 * matrices, root lookup and stopping clips. Trees are built from bare named containers or from
 * containers holding a filled box, depending on whether a test needs something to measure. Order
 * is checked by turning a child list or an event log into strings and comparing them whole. Tests
 * that need a stage make their own HeadlessHost, so no tree or log is shared between them.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

using testing::box;
using testing::boxed;
using testing::EventLog;

// Joins the child names from index 0 upwards, so the bottom child comes first. With one-letter
// names the result reads directly as the stacking order.
std::string names(const Container& container) {
  std::string out;
  for (const auto& child : container.children())
    out += child->name();
  return out;
}

std::shared_ptr<Container> named(const std::string& name) {
  auto c = Factory::make<Container>();
  c->setName(name);
  return c;
}

TEST(DisplayTree, ChildListOperationsKeepTheirOrder) {
  auto parent = Factory::make<Container>();
  auto a = parent->addChild(named("a"));
  auto b = parent->addChild(named("b"));
  parent->addChildAt(named("c"), 0);
  EXPECT_EQ(names(*parent), "cab");
  // Taking "a" out of "cab" leaves "cb", and appending it gives "cba". The list must not hold "a"
  // twice.
  parent->addChild(a);  // already a child: moves to the top
  EXPECT_EQ(names(*parent), "cba");
  parent->addChildAt(named("d"), 1);
  EXPECT_EQ(names(*parent), "cdba");
  EXPECT_EQ(parent->childIndex(*b), 2);
  EXPECT_EQ(parent->removeChildAt(0)->name(), "c");
  EXPECT_EQ(names(*parent), "dba");

  auto other = Factory::make<Container>();
  other->addChild(b);  // taken off its first parent
  EXPECT_EQ(names(*parent), "da");
  EXPECT_EQ(b->parent(), other.get());
  EXPECT_EQ(parent->childAt(5), nullptr);
  // The parent of b is now other, so this call asks other to become its own child, which has to
  // throw.
  EXPECT_THROW(b->parent()->addChild(other), std::invalid_argument);
}

TEST(DisplayTree, RemovalDoesNotDestroy) {
  auto parent = Factory::make<Container>();
  auto child = named("kept");
  std::weak_ptr<DisplayObject> watch = child;
  // Moving the pointer in leaves the test without a strong reference, so the parent's is what
  // keeps the child alive. After the removal, held takes over that role, and the weak pointer
  // shows whether the object survived the handover.
  parent->addChild(std::move(child));
  auto held = parent->removeChildAt(0);
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(held->parent(), nullptr);
}

TEST(DisplayTree, StageNoticesReachTheWholeSubtreeInPreOrder) {
  HeadlessHost host;
  auto outer = named("outer");
  auto inner = named("inner");
  auto leafA = named("a");
  auto leafB = named("b");
  outer->addChild(inner);
  inner->addChild(leafA);
  outer->addChild(leafB);

  EventLog log;
  // The recorder captures each object's name when it is registered, so the names have to be set
  // before this loop. The second listener checks leafB, the last object to be notified, from every
  // notice, including the first one at outer.
  for (auto* o : {outer.get(), inner.get(), leafA.get(), leafB.get()}) {
    log.listen(*o, Event::ADDED_TO_STAGE);
    log.listen(*o, Event::REMOVED_FROM_STAGE);
    // Everyone already knows the stage when the first notice goes out.
    o->addEventListener(Event::ADDED_TO_STAGE, Listener::function([&](Event&) {
                          EXPECT_EQ(leafB->stage(), &host.stage());
                        }));
  }
  host.stage().addChild(outer);
  host.stage().removeChild(*outer);
  // Pre-order puts "a" before "b": "a" lies inside inner, whose subtree is finished before outer's
  // next child is visited.
  std::vector<std::string> expected = {"outer:addedToStage",     "inner:addedToStage",
                                       "a:addedToStage",         "b:addedToStage",
                                       "outer:removedFromStage", "inner:removedFromStage",
                                       "a:removedFromStage",     "b:removedFromStage"};
  EXPECT_EQ(log.entries, expected);
  EXPECT_EQ(leafA->stage(), nullptr);
  // Joining again sends the notice again.
  log.entries.clear();
  host.stage().addChild(outer);
  EXPECT_EQ(log.entries.size(), 4u);
}

TEST(DisplayTree, RemovedFromStageIsSentWhileTheSubtreeIsStillInPlace) {
  HeadlessHost host;
  auto page = named("page");
  page->addChild(named("component"));
  // A page destroys what it holds when it leaves the stage.
  page->addEventListener(Event::REMOVED_FROM_STAGE, Listener::function([&](Event&) {
                           // The handler changes the tree while the removal is still under way.
                           // The stage must cope with that and still take the page off its own
                           // list afterwards.
                           EXPECT_TRUE(page->isOnStage());
                           page->removeChildren();
                         }));
  host.stage().addChild(page);
  host.stage().removeChild(*page);
  EXPECT_EQ(page->numChildren(), 0);
  EXPECT_EQ(host.stage().numChildren(), 0);
}

TEST(DisplayTree, SizeReadsTheDrawnBoundsAndSettingItRescalesFromScaleZero) {
  auto holder = boxed(200, 100);
  holder->setScaleX(2);
  holder->setScaleY(2);
  EXPECT_DOUBLE_EQ(holder->width(), 400);
  // At scale 0 the drawn width is 0, so the new scale cannot come from the ratio of new to current
  // width. It has to come from the unscaled content: 200 / 200 = 1 and 100 / 100 = 1.
  holder->setScaleX(0);
  holder->setScaleY(0);
  holder->setWidth(200);
  holder->setHeight(100);
  EXPECT_DOUBLE_EQ(holder->scaleX(), 1);
  EXPECT_DOUBLE_EQ(holder->scaleY(), 1);

  // Hidden children count; an empty object keeps its scale.
  auto hidden = box(0, 0, 50, 300);
  hidden->setVisible(false);
  holder->addChild(hidden);
  EXPECT_DOUBLE_EQ(holder->height(), 300);
  auto empty = Factory::make<Container>();
  // With no content there is no width to divide by, so the setter must leave the scale at 1.
  empty->setWidth(10);
  EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(DisplayTree, SizeIsClippedToTheMask) {
  auto parent = Factory::make<Container>();
  auto art = parent->addChild(box(0, 0, 300, 300));
  auto mask = parent->addChild(box(0, 0, 100, 50));
  art->setMask(mask);
  // The 300 x 300 art and the 100 x 50 mask share an origin, so their overlap is the mask's own
  // box.
  EXPECT_DOUBLE_EQ(art->width(), 100);
  EXPECT_DOUBLE_EQ(art->height(), 50);
}

TEST(DisplayTree, MatrixAndCoordinateConversions) {
  auto parent = Factory::make<Container>();
  parent->setX(100);
  parent->setScaleX(2);
  parent->setScaleY(2);
  auto child = parent->addChild(Factory::make<Container>());
  child->setY(10);
  // The child's offset applies first and then the parent's scale and offset: (5, 5) becomes (5,
  // 15), then (5 * 2 + 100, 15 * 2) = (110, 30).
  EXPECT_EQ(child->localToGlobal({5, 5}), (Point{110, 30}));
  Point back = child->globalToLocal({110, 30});
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 5, 1e-9);

  // The x axis maps to (0, 3), which has length 3 and points 90 degrees round. Scale and rotation
  // are recovered from the matrix this way, while 7 and 8 are the position.
  child->setMatrix({0, 3, -3, 0, 7, 8});  // a turn of 90 degrees at scale 3
  EXPECT_DOUBLE_EQ(child->x(), 7);
  EXPECT_DOUBLE_EQ(child->scaleX(), 3);
  EXPECT_DOUBLE_EQ(child->scaleY(), 3);
  EXPECT_DOUBLE_EQ(child->rotation(), 90);
}

TEST(DisplayTree, RootIsTheNearestMovieMainObject) {
  auto application = named("app");
  application->setMovieRoot(true);
  auto movie = application->addChild(named("movie"));
  movie->setMovieRoot(true);
  auto titleBar = std::static_pointer_cast<Container>(movie)->addChild(named("bar"));
  // Both movie and application are marked, so the walk up from the bar must stop at the first
  // marked object. The search includes the object itself, as the next check shows.
  EXPECT_EQ(titleBar->root(), movie.get());
  EXPECT_EQ(movie->root(), movie.get());
  EXPECT_EQ(named("loose")->root(), nullptr);
}

TEST(DisplayTree, StopsEveryClipOfASubtree) {
  auto frames = TimelineBuilder().frame().frame().frame().build();
  auto outer = Factory::makeWithTimeline<Clip>(frames);
  auto inner = Factory::makeWithTimeline<Clip>(frames);
  outer->addChild(Factory::make<Container>())->setName("x");
  // A plain container sits between the two clips, so stopAll has to descend through objects that
  // are not clips to reach inner.
  std::static_pointer_cast<Container>(outer->childAt(0))->addChild(inner);
  ASSERT_TRUE(inner->isPlaying());
  Clip::stopAll(*outer);
  EXPECT_FALSE(outer->isPlaying());
  EXPECT_FALSE(inner->isPlaying());
}

}  // namespace
}  // namespace platform
