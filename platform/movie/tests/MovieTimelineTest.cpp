/*
 * Checks what happens to a clip's children, masks and script calls as its playhead moves. Each
 * test writes its frames as JSON, and mainOf wraps them into a whole movie and returns its root,
 * on the stage and stopped at frame 1 unless the test moves it. Tests then jump with gotoAndStop,
 * or call play and advance the host's frames. Errors thrown by scripts or while building objects
 * do not end a test but gather in `errors_`, which the last two tests read.
 */
#include <gtest/gtest.h>

#include "MovieHostTest.h"
#include "MovieTestSupport.h"

namespace platform {
namespace {

// Clips built from movie files, on the stage of a headless host.
class MovieTimeline : public testing::MovieHostTest {
 protected:
  // The root of a movie whose root symbol "Main" has these frames, on the stage and stopped.
  std::shared_ptr<Clip> mainOf(const std::string& frames, const std::string& moreSymbols = "") {
    // The brace after `frames` closes "Main", so `moreSymbols` has to begin with a comma and hold
    // complete "name": {...} entries. Left empty, the movie has "Main" alone.
    movie_ =
        testing::buildMovie(R"({"version": 1, "root": "Main", "symbols": {"Main": {"frames": )" +
                            frames + "}" + moreSymbols + "}}");
    auto main = std::static_pointer_cast<Clip>(movie_->makeMain());
    host_->stage().addChild(main);
    // Frame 1 has already run its calls at this point. Stopping here means that a test which wants
    // playback has to call play itself.
    main->stop();
    return main;
  }

  std::shared_ptr<const Movie> movie_;
};

// Begins with a comma so that it can follow "Main" directly in mainOf.
const char* const kDot = R"(, "Dot": {"frames": [{"place": [{"depth": 1, "shape": []}]}]})";

TEST_F(MovieTimeline, AnInstanceOnConsecutiveFramesIsOneObjectTakingEachFramesLook) {
  auto main = mainOf(R"([
    {"place": [{"depth": 1, "symbol": "Dot", "name": "pen", "x": 0}]},
    {"place": [{"depth": 1, "symbol": "Dot", "name": "pen", "x": 10, "alpha": 0.5}]},
    {"place": [{"depth": 1, "symbol": "Dot", "name": "pen", "x": 20, "new": true}]}])",
                     kDot);
  // Holding the first object keeps it alive, so the comparison on frame 3 cannot be misled by a
  // new object that reuses its address.
  auto pen = main->childByName("pen");
  main->gotoAndStop(2);
  EXPECT_EQ(main->childByName("pen"), pen);
  EXPECT_EQ(pen->x(), 10);
  EXPECT_EQ(pen->alpha(), 0.5);
  main->gotoAndStop(3);
  EXPECT_NE(main->childByName("pen"), pen) << "\"new\" starts another object";
  EXPECT_EQ(main->childByName("pen")->x(), 20);
}

// The drawings have no symbol or name to tell them apart, so their content decides: frames 1 and 2
// both draw to 5,5 and share one object that moves to x 3, while the line to 9,9 on frame 3 needs
// a new one.
TEST_F(MovieTimeline, EqualDrawingsAtOneDepthContinueAndOtherDrawingsReplaceThem) {
  auto main = mainOf(R"([
    {"place": [{"depth": 1, "shape": [{"path": "M 0 0 L 5 5"}]}]},
    {"place": [{"depth": 1, "shape": [{"path": "M 0 0 L 5 5"}], "x": 3}]},
    {"place": [{"depth": 1, "shape": [{"path": "M 0 0 L 9 9"}]}]}])");
  auto stroke = main->childAt(0);
  main->gotoAndStop(2);
  EXPECT_EQ(main->childAt(0), stroke);
  EXPECT_EQ(stroke->x(), 3);
  main->gotoAndStop(3);
  EXPECT_NE(main->childAt(0), stroke);
}

TEST_F(MovieTimeline, AHeldFrameKeepsItsObjectsAndRunsItsCallsOnItsFirstFrameOnly) {
  auto main = mainOf(R"([
    {"hold": 3, "place": [{"depth": 1, "symbol": "Props", "name": "props"}],
     "script": [{"call": "stop"}]},
    {}])",
                     R"(, "Props": {"class": "test.Props", "frames": [{}]})");
  // A hold of 3 counts as three frames, and the empty entry after it is the fourth.
  ASSERT_EQ(main->numFrames(), 4);
  auto props = main->childByName("props");
  main->play();
  // Goes from frame 1 to frame 3, still inside the hold. Had the stop call run again on frame 2,
  // the clip would have stayed there.
  host_->advanceFrames(2);
  EXPECT_EQ(main->currentFrame(), 3);
  EXPECT_TRUE(main->isPlaying()) << "the stop call belongs to frame 1 alone";
  EXPECT_EQ(main->childByName("props"), props);
  // Frame 4 places nothing, so the object kept through the hold is removed.
  host_->advanceFrames(1);
  EXPECT_EQ(main->childByName("props"), nullptr);
}

TEST_F(MovieTimeline, AStopCallStopsTheClipOnItsFrame) {
  auto main = mainOf(R"([{}, {"script": [{"call": "stop"}]}, {}])");
  main->play();
  // The first advance reaches frame 2 and its stop call. The other two must leave the clip where
  // it is.
  host_->advanceFrames(3);
  EXPECT_EQ(main->currentFrame(), 2);
  EXPECT_FALSE(main->isPlaying());
}

TEST_F(MovieTimeline, AFrameSetsTheMasksItGivesAndClearsThoseItDoesNot) {
  auto main = mainOf(R"([
    {"place": [{"depth": 1, "shape": [], "name": "hole"},
               {"depth": 2, "symbol": "Dot", "name": "dot", "mask": 1}]},
    {"place": [{"depth": 1, "shape": [], "name": "hole"},
               {"depth": 2, "symbol": "Dot", "name": "dot"}]}])",
                     kDot);
  // The mask number in the JSON is the depth of another object on the same frame, here "hole" at
  // depth 1.
  auto dot = main->childByName("dot");
  EXPECT_EQ(dot->mask(), main->childByName("hole"));
  EXPECT_TRUE(main->childByName("hole")->isMask());
  main->gotoAndStop(2);
  // The same object lives on through both frames, so its mask has to be cleared actively: it would
  // otherwise be carried over from frame 1.
  EXPECT_EQ(main->childByName("dot"), dot);
  EXPECT_EQ(dot->mask(), nullptr);
  main->gotoAndStop(1);
  EXPECT_EQ(dot->mask(), main->childByName("hole")) << "set again on each arrival";
}

TEST_F(MovieTimeline, TheMaskOfAnObjectThatFailsToBuildIsNotShown) {
  auto main = mainOf(R"([{"place": [{"depth": 1, "shape": [], "name": "hole"},
                                     {"depth": 2, "symbol": "Broken", "mask": 1}]}])",
                     R"(, "Broken": {"class": "no.Such", "frames": [{}]})");
  // The class name "no.Such" is not registered, so building that object fails. The error goes to
  // the handler, and the rest of the frame is still built.
  EXPECT_EQ(errors_.size(), 1u);
  auto hole = main->childByName("hole");
  ASSERT_NE(hole, nullptr);
  // With nothing left to mask, the shape would otherwise appear as ordinary artwork.
  EXPECT_FALSE(hole->visible());
}

TEST_F(MovieTimeline, ACallTheClipDoesNotTakeIsAnErrorOfItsOwnScript) {
  // Neither symbol names a class, so both are plain clips that take no setProp or setup. Each
  // refusal is reported with the name of the symbol whose script made the call.
  auto main = mainOf(R"([{"place": [{"depth": 1, "symbol": "PH", "name": "ph"},
                                     {"depth": 2, "symbol": "Dot", "name": "after"}],
                          "script": [{"call": "setProp", "key": "x", "value": 1},
                                     {"call": "stop"}]}])",
                     std::string(kDot) + R"(, "PH": {"frames": [{"script": [
                       {"call": "setup", "kind": "a.B"}]}]})");
  // Outermost first: the root's script, then the one of the clip inside it.
  EXPECT_EQ(errors_, (std::vector<std::string>{
                         "The symbol \"Main\" calls setProp(\"x\"), which its class platform.Clip "
                         "does not take",
                         "The symbol \"PH\" calls setup, which its class platform.Clip does not "
                         "take"}));
  // A refused call does not cost the frame its other objects.
  EXPECT_NE(main->childByName("after"), nullptr);
}

}  // namespace
}  // namespace platform
