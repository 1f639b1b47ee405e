/*
 * Checks what entering a frame does to a clip's children, scripts and playback. Each test
 * describes frames with TimelineBuilder, puts the resulting clip on the stage of the fixture's
 * headless host, then jumps with gotoAndStop or lets time pass with host.advanceFrames. Frame
 * numbers start at 1 in gotoAndStop and currentFrame, but setFrameCallback takes an index that
 * starts at 0. A clip of several frames starts playing by itself, so a test that needs a fixed
 * start calls stop or jumps first.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

using testing::box;

// Returns a factory rather than an object, so the timeline can build a new container whenever it
// needs one. The identity checks rest on this: an object that was rebuilt would have a different
// address.
std::function<std::shared_ptr<DisplayObject>()> makeContainer() {
  return [] { return Factory::make<Container>(); };
}

// Changes just the translation of a default look, so x() and y() of the placed object read back as
// the two arguments.
PlacementLook at(double x, double y) {
  PlacementLook look;
  look.matrix = Matrix::translation(x, y);
  return look;
}

class TimelineTest : public ::testing::Test {
 protected:
  // Frame 1 is expected to be built by the time this returns, as tests look up its children
  // straight afterwards.
  std::shared_ptr<Clip> onStage(std::shared_ptr<const Timeline> timeline) {
    auto clip = Factory::makeWithTimeline<Clip>(std::move(timeline));
    host.stage().addChild(clip);
    return clip;
  }

  // GoogleTest constructs the fixture anew for each test, so stage children and error handlers do
  // not carry over.
  HeadlessHost host;
};

TEST_F(TimelineTest, AnObjectOnConsecutiveFramesKeepsItsIdentityAndTakesEachFramesLook) {
  auto timeline = TimelineBuilder()
                      .frame()
                      .place(1, "piece", makeContainer(), "piece", at(0, 0))
                      .frame()
                      .place(1, "piece", makeContainer(), "piece", at(10, 0))
                      .frame()
                      .place(1, "piece", makeContainer(), "piece", at(20, 5))
                      .build();
  auto clip = onStage(timeline);
  clip->stop();
  // Holding the first object keeps it alive, so a rebuilt one could not land on the same address
  // and pass the comparison by chance.
  auto first = clip->childByName("piece");
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->childByName("piece"), first);
  // Frame 2 repeats the placement with x = 10, so the same object moves from 0 to 10 instead of
  // being replaced.
  EXPECT_DOUBLE_EQ(first->x(), 10);
  clip->gotoAndStop(3);
  EXPECT_EQ(clip->childByName("piece"), first);
  EXPECT_DOUBLE_EQ(first->y(), 5);
}

// A class whose constructor reads how it was placed and hides itself.
class PlacedReader : public Container {
 public:
  // The two fields are filled before the body runs and so record what was already set at
  // construction. Hiding itself is a change made by code, which the placement must not undo
  // afterwards.
  PlacedReader() : scaleSeen(scaleX()), nameSeen(name()) { setVisible(false); }
  double scaleSeen;
  std::string nameSeen;
};

TEST_F(TimelineTest, ANewObjectIsPlacedBeforeItsConstructorBodyRuns) {
  PlacementLook look;
  // An unplaced object would report a scale of 1, so reading 0.5 in the constructor proves the
  // matrix came first.
  look.matrix = Matrix::scaling(0.5, 0.5);
  auto timeline = TimelineBuilder()
                      .frame()
                      .place(
                          1, "reader", [] { return Factory::make<PlacedReader>(); }, "reader", look)
                      .build();
  auto clip = onStage(timeline);
  // The cast gives null for a missing child as well as for one of another class, so the assertion
  // below covers both.
  auto reader = std::dynamic_pointer_cast<PlacedReader>(clip->childByName("reader"));
  ASSERT_NE(reader, nullptr);
  EXPECT_DOUBLE_EQ(reader->scaleSeen, 0.5);
  EXPECT_EQ(reader->nameSeen, "reader");
  EXPECT_FALSE(reader->visible()) << "what the constructor did stays";
}

TEST_F(TimelineTest, AFrameChangeLeavesTheChangesCodeMadeToAContinuingObject) {
  auto timeline = TimelineBuilder()
                      .frame()
                      .place(1, "icon", makeContainer(), "icon", at(3, 3))
                      .repeatFrame(2)
                      .build();
  auto clip = onStage(timeline);
  clip->stop();
  auto icon = clip->childByName("icon");
  // The placement's look is a pure translation with scale 1. If a later frame applied it again,
  // the 0 written here would turn back into 1.
  icon->setScaleX(0);
  clip->gotoAndStop(3);
  EXPECT_EQ(clip->childByName("icon"), icon);
  EXPECT_DOUBLE_EQ(icon->scaleX(), 0);
}

TEST_F(TimelineTest, FrameEntryIsSynchronousAndScriptsRunOutermostFirstDepthFirst) {
  std::vector<std::string> order;
  // Makes a script that appends its own name to the shared list, so the list shows the order in
  // which the clips ran.
  auto script = [&order](const std::string& who) {
    return [&order, who](Clip&) { order.push_back(who); };
  };
  auto leaf = TimelineBuilder().frame().script(script("inner-leaf")).build();
  auto inner = TimelineBuilder()
                   .frame()
                   .script(script("inner"))
                   .place(1, "leaf", [leaf] { return Factory::makeWithTimeline<Clip>(leaf); })
                   .build();
  auto sibling = TimelineBuilder().frame().script(script("sibling")).build();
  // Frame 1 is left empty so that the whole tree is built by the jump to frame 2, not while the
  // clip is being put on the stage.
  auto page =
      TimelineBuilder()
          .frame()
          .frame()
          .script(script("page"))
          .place(
              1, "inner", [inner] { return Factory::makeWithTimeline<Clip>(inner); }, "inner")
          .place(2, "sibling", [sibling] { return Factory::makeWithTimeline<Clip>(sibling); })
          .build();
  auto clip = onStage(page);
  clip->gotoAndStop(2);
  // Everything is built, attached and has run before the call returns.
  ASSERT_NE(clip->childByName("inner"), nullptr);
  EXPECT_TRUE(clip->childByName("inner")->isOnStage());
  // A parent runs before its children, and a child's whole subtree before the next sibling: inner
  // and its leaf come ahead of sibling.
  EXPECT_EQ(order, (std::vector<std::string>{"page", "inner", "inner-leaf", "sibling"}));
}

TEST_F(TimelineTest, AScriptThatMovesItsNestedObjectsLetsThemRunInTheirNewPlace) {
  // A placeholder hands its children to the component that replaces it; they run there.
  std::vector<std::string> order;
  auto receiver = Factory::make<Container>();
  auto nested = TimelineBuilder()
                    .frame()
                    .script([&](Clip& self) {
                      order.push_back(self.parent() == receiver.get() ? "nested in receiver"
                                                                      : "nested elsewhere");
                    })
                    .build();
  auto holder =
      TimelineBuilder()
          .frame()
          .script([&](Clip& self) {
            order.push_back("holder");
            // The outer script runs first, so the nested clip is moved while its own script is
            // still waiting. That script must then see the receiver as its parent.
            receiver->addChild(self.childAt(0));
          })
          .place(1, "nested", [nested] { return Factory::makeWithTimeline<Clip>(nested); })
          .build();
  auto page = TimelineBuilder()
                  .frame()
                  .frame()
                  .place(1, "holder", [holder] { return Factory::makeWithTimeline<Clip>(holder); })
                  .build();
  auto clip = onStage(page);
  // The receiver sits under the same clip, so the moved object is still on the stage when its
  // script is due.
  clip->addChild(receiver);
  clip->gotoAndStop(2);
  // One entry for each script shows that the move neither dropped the nested script nor ran it
  // twice.
  EXPECT_EQ(order, (std::vector<std::string>{"holder", "nested in receiver"}));
}

TEST_F(TimelineTest, NewTimelineObjectsGoBetweenBottomAndTopChildrenAddedByCode) {
  auto timeline = TimelineBuilder()
                      .frame()
                      .frame()
                      .place(5, "page", makeContainer(), "page")
                      .frame()
                      .place(3, "low", makeContainer(), "low")
                      .place(7, "high", makeContainer(), "high")
                      .build();
  auto clip = onStage(timeline);
  clip->stop();
  auto background = Factory::make<Container>();
  background->setName("background");
  // Done while the empty frame 1 shows: index 0 puts the background at the bottom and addChild
  // puts the border on top, before the timeline has placed anything.
  clip->addChildAt(background, 0);
  auto border = Factory::make<Container>();
  border->setName("border");
  clip->addChild(border);

  // Joins the names from bottom to top with a space after each, which is why the expected strings
  // end in one.
  auto order = [&] {
    std::string out;
    for (const auto& c : clip->children())
      out += c->name() + " ";
    return out;
  };
  clip->gotoAndStop(2);
  EXPECT_EQ(order(), "background page border ");
  clip->gotoAndStop(3);
  // Frame 3 does not place the page, so it goes. The objects placed at 3 and 7 fill the gap in
  // that order, still between the two children added by code.
  EXPECT_EQ(order(), "background low high border ");
}

TEST_F(TimelineTest, ObjectsRemovedByCodeStayAwayUntilTheirFrameIsEnteredAgain) {
  auto timeline =
      TimelineBuilder().frame().place(1, "props", makeContainer(), "props").frame().build();
  auto clip = onStage(timeline);
  clip->stop();
  auto props = clip->childByName("props");
  clip->removeChild(*props);
  // Frame 2 is empty, so going there and back counts as entering frame 1 again, which builds the
  // object anew.
  clip->gotoAndStop(2);
  clip->gotoAndStop(1);
  auto rebuilt = clip->childByName("props");
  ASSERT_NE(rebuilt, nullptr);
  // The removed object is still held by props, so two living objects are compared and a reused
  // address cannot mislead.
  EXPECT_NE(rebuilt, props);
}

TEST_F(TimelineTest, PlayingClipsWrapAndFrameCallbacksRunOnEveryArrival) {
  auto clip = onStage(TimelineBuilder().frame().frame().frame().build());
  ASSERT_TRUE(clip->isPlaying());  // a new clip of several frames plays by itself
  std::vector<int> arrivals;
  clip->setFrameCallback(0, Callback<void()>::function([&] { arrivals.push_back(1); }));
  clip->setFrameCallback(2, Callback<void()>::function([&] { arrivals.push_back(3); }));
  host.advanceFrames(3);  // frames 2, 3, then wrapping to 1
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->isPlaying());
  // Setting a callback for the frame already showing does not call it, so the first arrival is
  // frame 3 and the second is the wrap to frame 1.
  EXPECT_EQ(arrivals, (std::vector<int>{3, 1}));

  arrivals.clear();
  clip->gotoAndStop(3);  // a jump is an arrival too
  EXPECT_EQ(arrivals, (std::vector<int>{3}));
}

TEST_F(TimelineTest, StopInsideAFrameCallbackKeepsTheClipOnThatFrame) {
  auto clip = onStage(TimelineBuilder().frame().frame().frame().frame().build());
  // Index 2 is frame 3, reached after two advances; the other eight of the ten must leave the clip
  // there.
  clip->setFrameCallback(2, Callback<void()>::function([&] { clip->stop(); }));
  host.advanceFrames(10);
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineTest, StoppingAClipLeavesItsNestedClipsPlaying) {
  auto three = TimelineBuilder().frame().frame().frame().build();
  auto timeline =
      TimelineBuilder()
          .frame()
          .place(
              1, "notes", [three] { return Factory::makeWithTimeline<Clip>(three); }, "notes")
          .repeatFrame(2)
          .build();
  auto box = onStage(timeline);
  box->stop();
  auto notes = std::static_pointer_cast<Clip>(box->childByName("notes"));
  // Two advances stop short of the wrap. A third would bring the three-frame clip back to frame 1,
  // and the check on notes would fail.
  host.advanceFrames(2);
  EXPECT_EQ(box->currentFrame(), 1);
  EXPECT_GT(notes->currentFrame(), 1);
}

TEST_F(TimelineTest, FramesBeyondTheLastShowTheLastAndOneFrameClipsNeverChange) {
  auto clip = onStage(TimelineBuilder().frame().frame().build());
  // Numbers out of range are clamped to the nearest frame: 9 gives 2 and -1 gives 1.
  clip->gotoAndStop(9);
  EXPECT_EQ(clip->currentFrame(), 2);
  clip->gotoAndStop(-1);
  EXPECT_EQ(clip->currentFrame(), 1);
  auto single = onStage(TimelineBuilder().frame().build());
  EXPECT_FALSE(single->isPlaying());
  // Even an explicit play() leaves a single frame nowhere to go.
  single->play();
  host.advanceFrames(3);
  EXPECT_EQ(single->currentFrame(), 1);
}

TEST_F(TimelineTest, AScriptErrorIsReportedAndTheOtherScriptsGoOn) {
  std::vector<std::string> errors;
  host.stage().setUncaughtErrorHandler([&](std::exception_ptr e) {
    errors.push_back(describeException(e));
    return true;
  });
  bool siblingRan = false;
  auto failing = TimelineBuilder()
                     .frame()
                     .script([](Clip&) { throw std::runtime_error("unknown kind"); })
                     .build();
  auto fine = TimelineBuilder().frame().script([&](Clip&) { siblingRan = true; }).build();
  // The failing clip is placed first, so its script runs before the other one and the flag shows
  // that the error did not end the round.
  auto page = TimelineBuilder()
                  .frame()
                  .frame()
                  .place(1, "a", [failing] { return Factory::makeWithTimeline<Clip>(failing); })
                  .place(2, "b", [fine] { return Factory::makeWithTimeline<Clip>(fine); })
                  .build();
  auto clip = onStage(page);
  clip->gotoAndStop(2);
  // Comparing the whole list also proves that the error was reported just once.
  EXPECT_EQ(errors, (std::vector<std::string>{"unknown kind"}));
  EXPECT_TRUE(siblingRan);
}

}  // namespace
}  // namespace platform
