/*
 * Drives a traceable stroke with simulated pointer presses and moves, and reads the result back
 * from the line it paints, the scales of its two markers, the sounds that play and the timers
 * still due. Each page is written as movie JSON whose placeholders are replaced by real objects
 * from a small library loaded in the fixture. The tests then follow one path: a stroke is
 * activated, pressed near its start, pulled along its spots, and either written or lost and shrunk
 * back. Positions are in the stroke's own coordinates, and time moves on by explicit waits.
 */
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "course/containers/activities/interactivetrace/BoundIndicator.h"
#include "course/containers/activities/interactivetrace/TracePathContainer.h"
#include "course/library/Library.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/movie/tests/MovieTestSupport.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/tests/SoundTestSupport.h"

namespace tiravo {
namespace {

using platform::testing::num;

// A letter as the trace objects hold strokes: it activates its first stroke as soon as its
// stroke placeholders are replaced, and notes how many placeholders that stroke still held.
class TestLetter : public platform::Classed<TestLetter, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Letter",
                                          &vellin::ControllerWithPH::staticClassInfo());
    return info;
  }
  // Above zero means the stroke was activated before its own parts had been put in place.
  int placeholdersInStroke = 0;

 protected:
  void initWithComponents() override {
    // The count has to be taken before activate(), since it records the state in which the
    // activation arrives.
    auto stroke = getFirstChildOfType<TraceObjectSegment>();
    for (const auto& child : stroke->children())
      placeholdersInStroke += toolkit::ObjectUtil::implementsInterface(*child, "IPlaceholder");
    stroke->activate();
  }
};

// The library: the catalogue, and a marker drawn 40 wide about its centre.
const char* const kLibrary = R"({"version": 1, "root": "Library", "symbols": {
  "Library": {"class": "vendel.tiravo.library.Library", "frames": [{}]},
  "Marker": {"class": "vendel.tiravo.containers.activities.interactivetrace.BoundIndicator",
    "frames": [{"place": [{"depth": 1, "shape": [{"fill": {"color": "#FF9F00"}},
      {"path": "M -20 -20 L 20 -20 L 20 20 L -20 20 L -20 -20"}]}]}]}}})";

// A path container's piece of the stroke, at (x, 0) in the stroke, drawn as `path`.
struct PathPart {
  double x;
  std::string path;
};

// Wraps placements into a symbol whose single frame calls the set-up with the kind to put in its
// place. The extra keys are pasted straight after the kind, so they must begin with a comma or be
// empty.
std::string placeholder(const std::string& kind, const std::string& placements,
                        const std::string& setupKeys = "") {
  return R"({"class": "vellin.library.Placeholder", "frames": [{"place": [)" + placements +
         R"(], "script": [{"call": "setup", "kind": ")" + kind + "\"" + setupKeys + "}]}]}";
}

// A page with one stroke at (100, 100): its outline 80 high along y = 0 from x = -30 to
// `length` + 30, optionally the success picture, the path containers, and markers 45 wide at
// (0, 0) and (length, 0). `wrapper` puts the stroke inside a test letter.
std::string strokeMovie(const nlohmann::json& settings, const std::vector<PathPart>& parts,
                        double length, bool picture = false, bool wrapper = false) {
  const auto n = [](double v) { return num(v); };
  std::string placements =
      R"({"depth": 1, "shape": [{"fill": {"color": "#CCCCCC"}}, {"path": "M -30 -40 L )" +
      n(length + 30) + " -40 L " + n(length + 30) + R"( 40 L -30 40 L -30 -40"}]})";
  if (picture)
    placements += R"(, {"depth": 2, "bitmap": {"file": "gold.png"}})";
  std::string symbols;
  int depth = 3;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto name = "PHPath" + std::to_string(i);
    placements += R"(, {"depth": )" + std::to_string(depth++) + R"(, "symbol": ")" + name +
                  R"(", "x": )" + n(parts[i].x) + "}";
    // Each entry begins with a comma because it is added after symbols that are already in the
    // JSON.
    symbols +=
        ", \"" + name + "\": " +
        placeholder(Library::TRACE_PATH_CONTAINER,
                    R"({"depth": 1, "shape": [{"line": {"thickness": 20, "color": "#000000"}},
                               {"path": ")" +
                        parts[i].path + "\"}]}",
                    R"(, "isController": true)");
  }
  // The start marker lies below the end marker; markers() tells them apart by that order, as the
  // first and the last of their class.
  placements +=
      R"(, {"depth": 100, "symbol": "PHMarker"}, {"depth": 101, "symbol": "PHMarker", "x": )" +
      n(length) + "}";
  const auto segment =
      placeholder(Library::TRACE_OBJECT_SEGMENT, placements,
                  R"(, "isController": true, "addToSelfIndex": true, "props": {"settings": )" +
                      settings.dump() + "}");
  // With the wrapper the page holds the letter, whose own placeholder then holds the stroke; the
  // letter stands at the stroke's place, so positions stay the same.
  const std::string stroke = wrapper ? R"("PHLetter")" : R"("PHSegment")";
  // The book's first frame is empty and the page stands on the second, so nothing of the stroke
  // exists until the test goes to frame 2.
  return R"({"version": 1, "root": "Book", "symbols": {
    "Book": {"frames": [{}, {"place": [{"depth": 1, "symbol": "Page", "name": "page"}]}]},
    "Page": {"frames": [{"place": [{"depth": 1, "symbol": )" +
         stroke + R"(, "x": 100, "y": 100}]}]},
    "PHLetter": )" +
         placeholder("test.Letter", R"({"depth": 1, "symbol": "PHSegment"})",
                     R"(, "isController": true)") +
         R"(, "PHSegment": )" + segment + R"(, "PHMarker": )" +
         placeholder(Library::BOUND_INDICATOR,
                     R"({"depth": 1, "shape": [{"fill": {"color": "#CCCCCC"}},
           {"path": "M -22.5 -22.5 L 22.5 -22.5 L 22.5 22.5 L -22.5 22.5 L -22.5 -22.5"}]})") +
         symbols + "}}";
}

// A straight stroke of 50 spots, 10 apart from (0, 0) to (490, 0).
const std::vector<PathPart> kLine = {{0, "M 0 0 L 490 0"}};

// Strokes on the page of a content movie, with the library loaded and the two short sounds of
// the shared folder: "shortWrong.mp3" lasts 100 ms and "shortCorrect.mp3" 300 ms. Positions
// are given in the stroke's coordinates.
class TraceObjectSegmentTest : public vellin::testing::SoundFixture {
 protected:
  // The classes are registered before the library is loaded, because its symbols name them. Errors
  // thrown inside callbacks are collected and reported as handled, so that placeStroke() can fail
  // the test with their text.
  TraceObjectSegmentTest() {
    writeSound("assets/sounds/shortWrong.mp3", 100);
    writeSound("assets/sounds/shortCorrect.mp3", 300);
    auto& classes = host().classes();
    vellin::registerEngineClasses(classes);
    classes.registerClass<Library>(Library::staticClassInfo().fullName());
    classes.registerClass<TraceObjectSegment>(TraceObjectSegment::staticClassInfo().fullName());
    classes.registerClass<TracePathContainer>(TracePathContainer::staticClassInfo().fullName());
    classes.registerClass<BoundIndicator>(BoundIndicator::staticClassInfo().fullName());
    classes.registerClass<TestLetter>("test.Letter");
    host().stage().setUncaughtErrorHandler([this](std::exception_ptr error) {
      errors.push_back(platform::describeException(error));
      return true;
    });
    write("library.movie", kLibrary);
    vellin::LibraryManager::loadLibrary("library.movie",
                                        platform::Callback<void()>::function([] {}));
    host().settle();
  }

  // Shows a page with the stroke, in place of the one shown before, and activates the stroke as
  // its letter does.
  std::shared_ptr<TraceObjectSegment> show(const nlohmann::json& settings,
                                           const std::vector<PathPart>& parts = kLine,
                                           double length = 490) {
    placeStroke(strokeMovie(settings, parts, length));
    segment->activate();
    host().settle();
    return segment;
  }

  // Leaves the stroke not activated by the test, for cases that look at it before activation or
  // that have a letter activate it. Use show() for the usual case.
  void placeStroke(const std::string& json,
                   const platform::MovieReader::BitmapSource& bitmaps = {}) {
    if (main_)
      host().stage().removeChild(*main_);
    movie_ = platform::testing::buildMovie(json, bitmaps);
    main_ = std::static_pointer_cast<platform::Clip>(movie_->makeMain());
    main_->stop();
    host().stage().addChild(main_);
    // Going to this frame builds the page, and with it replaces the placeholders.
    main_->gotoAndStop(2);
    auto page = std::static_pointer_cast<platform::Container>(main_->childByName("page"));
    // The cast gives null when the page's child is a letter, and the stroke is then looked up
    // inside it.
    segment = std::dynamic_pointer_cast<TraceObjectSegment>(page->childAt(0));
    if (!segment)
      segment = std::static_pointer_cast<TestLetter>(page->childAt(0))
                    ->getFirstChildOfType<TraceObjectSegment>();
    ASSERT_TRUE(segment);
    // The count adds up over pages shown one after another, so tests that loop set it back to 0
    // themselves.
    segment->addEventListener(
        platform::Event::COMPLETE,
        platform::Listener::function([this](platform::Event&) { ++written; }));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  // The stroke stands at (100, 100) on the page, so its spot at x = 50 is at (150, 100) on the
  // stage.
  static platform::Point onStage(double x, double y) { return {100 + x, 100 + y}; }
  void press(double x, double y = 0) {
    host().pointerDown(onStage(x, y));
    host().settle();
  }
  void move(double x, double y = 0) {
    host().pointerMove(onStage(x, y));
    host().settle();
  }
  // Moves along the stroke's line in steps of 10 from one x to the other.
  void pull(double from, double to) {
    const double step = from < to ? 10 : -10;
    // Multiplying by the step makes one condition serve both directions, with the end included:
    // 190 to 30 moves to 190, 180 and so on to 30, 17 moves, since at 20 the product is -100.
    for (double x = from; step * (to - x) >= 0; x += step)
      move(x);
  }
  void release(double x, double y = 0) {
    host().pointerUp(onStage(x, y));
    host().settle();
  }
  void advance(double ms) { host().advanceBy(ms); }

  // The painting as "COLOUR WIDTH to INDEX", the colour "texture" for a picture; "none" when
  // nothing is painted.
  std::string painting() const {
    // The line's style comes first and its path second. The path holds one command for each spot,
    // the first being the move to the start, so 50 spots painted read "to 49".
    const auto& drawn = paintShape().graphics().readBack();
    if (drawn.size() < 2)
      return "none";
    const auto& stroke = std::get<platform::GraphicsStroke>(drawn[0]);
    const auto& path = std::get<platform::GraphicsPath>(drawn[1]);
    const auto* solid = std::get_if<platform::SolidPaint>(&stroke.paint);
    return (solid ? platform::testing::hex(solid->color) : std::string("texture")) + " " +
           num(stroke.thickness) + " to " + std::to_string(path.commands.size() - 1);
  }
  const platform::Shape& paintShape() const {
    return dynamic_cast<const platform::Shape&>(*segment->childAt(0));
  }
  // The first painted point.
  std::string paintedFrom() const {
    const auto& path = std::get<platform::GraphicsPath>(paintShape().graphics().readBack()[1]);
    return "(" + num(path.data[0]) + ", " + num(path.data[1]) + ")";
  }

  // The start and the end marker's scales, with the tweens brought to the clock's time.
  std::pair<double, double> markers() {
    // Scales change when the tweens are updated, so without this the values could lag behind the
    // clock.
    host().runtime().tweens().update();
    return {segment->getFirstChildOfType<BoundIndicator>()->scaleX(),
            segment->getLastChildOfType<BoundIndicator>()->scaleX()};
  }

  // Which of the short sounds plays: it moves the clock on by 150 ms, past the end of
  // "shortWrong.mp3" only.
  std::string sound() {
    if (mixer().playingCount() == 0)
      return "none";
    advance(150);
    return mixer().playingCount() == 0 ? "shortWrong.mp3" : "shortCorrect.mp3";
  }

  std::shared_ptr<TraceObjectSegment> segment;
  int written = 0;
  std::vector<std::string> errors;

 private:
  std::shared_ptr<const platform::Movie> movie_;
  std::shared_ptr<platform::Clip> main_;
};

// The marker is drawn 40 wide and fitted to its 45-wide placeholder: scale 1.125.
constexpr double kMarkerScale = 1.125;

TEST_F(TraceObjectSegmentTest, SetUpPutsThePaintingUnderItsOutlineAndWaitsWithNoInput) {
  placeStroke(strokeMovie(nlohmann::json::object(), kLine, 490));
  std::vector<std::string> kinds;
  for (const auto& child : segment->children())
    kinds.push_back(child->classInfo().fullName());
  EXPECT_EQ(kinds, (std::vector<std::string>{"platform.Shape", "platform.Shape",
                                             Library::TRACE_PATH_CONTAINER,
                                             Library::BOUND_INDICATOR, Library::BOUND_INDICATOR}));
  // The painted line is wider than the drawn letter allows in places, and the mask keeps what is
  // seen of it inside the outline.
  EXPECT_EQ(paintShape().mask(), segment->childAt(1)) << "the outline masks the painting";
  auto path = segment->getFirstChildOfType<TracePathContainer>();
  EXPECT_EQ(path->shape(), path->childAt(0));
  EXPECT_EQ(path->shape()->alpha(), 0);
  EXPECT_EQ(markers(), std::make_pair(0.0, 0.0));
  EXPECT_FALSE(segment->isActivated());
  EXPECT_FALSE(segment->isConsecutive());

  // The pointer is not released before the activation below, so a press made while inactive must
  // not count afterwards either.
  press(0);
  move(50);
  EXPECT_EQ(painting(), "none") << "an inactive stroke hears no press";

  segment->activate();
  // Markers grow by a tween, and 600 ms is enough for it to finish.
  advance(600);
  EXPECT_EQ(markers(), std::make_pair(kMarkerScale, 0.0)) << "the start marker is shown";
  EXPECT_TRUE(segment->handCursor());
}

// The distance is tried at the radius itself, which must fail, and a tenth of a point or so inside
// it, which must work. A radius of 0 means the default. 42.9 behaves as 42: a press at 42 is
// refused although it is nearer than 42.9, so the fraction is dropped.
TEST_F(TraceObjectSegmentTest, APressBeginsTheStrokeOnlyStrictlyNearerThanTheRadius) {
  const struct {
    nlohmann::json settings;
    double distance;
    bool begins;
  } cases[] = {
      // The default: 0.8 of the start marker's 45 points.
      {nlohmann::json::object(), 36, false},       {nlohmann::json::object(), 35.9, true},
      {{{"allowedTouchRadius", 0}}, 36, false},    {{{"allowedTouchRadius", 0}}, 35.9, true},
      {{{"allowedTouchRadius", 42}}, 42, false},   {{{"allowedTouchRadius", 42}}, 41.9, true},
      {{{"allowedTouchRadius", 42.9}}, 42, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.dump() + " at " + num(c.distance));
    show(c.settings);
    press(c.distance);
    // Whether the stroke has begun shows only at a move, since a press on the first spot alone
    // paints no line.
    move(100);
    EXPECT_EQ(painting(), c.begins ? "#006699 64 to 10" : "none");
    // Gives the end marker's tween time to leave 0.
    advance(100);
    EXPECT_EQ(markers().second > 0, c.begins) << "the end marker shows while drawing";
    release(100);
    EXPECT_EQ(sound(), "none");
  }
}

// A stroke is written when the spot reached is among its last three. With 3 spots that already
// holds for the first, index 0, so the press itself writes it. With 4 spots index 0 is too early
// and index 1, at x = 19, is the first that counts.
TEST_F(TraceObjectSegmentTest, TheFirstPressAnywhereWritesADotAndTheSecondSpotAFourSpotStroke) {
  // 19 points apart, the spots are those of the path itself.
  const struct {
    const char* path;
    int spots;
  } strokes[] = {{"M 0 0 L 19 0 L 38 0", 3}, {"M 0 0 L 19 0 L 38 0 L 57 0", 4}};
  for (const auto& stroke : strokes) {
    SCOPED_TRACE(stroke.path);
    written = 0;
    show(nlohmann::json::object(), {{0, stroke.path}}, 19.0 * (stroke.spots - 1));
    if (stroke.spots == 3) {
      // That the press works out here shows that the radius is not asked for with so short a
      // stroke.
      press(38);  // beyond the radius of 36
    } else {
      press(0);
      EXPECT_EQ(written, 0);
      move(19);
    }
    EXPECT_EQ(written, 1);
    EXPECT_EQ(painting(), "#0099FF 64 to " + std::to_string(stroke.spots - 1));
    EXPECT_FALSE(segment->isActivated());
    EXPECT_FALSE(segment->handCursor());
    EXPECT_EQ(markers(), std::make_pair(0.0, 0.0));
    release(0);
    press(0);
    move(19);
    EXPECT_EQ(written, 1) << "a written stroke hears no press";
    // No wait stands between the writing and this call, so the sound is still near its beginning
    // as sound() needs.
    EXPECT_EQ(sound(), "shortCorrect.mp3");
  }
}

// The last three of 50 spots have the indices 47 to 49. At x = 460 the index is 46 and the stroke
// stays unfinished; at 470 it is 47, and the painting is completed to 49 at once.
TEST_F(TraceObjectSegmentTest, AStrokeOfFiftySpotsIsWrittenWhenThePaintingReachesItsLastThree) {
  show(nlohmann::json::object());
  const struct {
    double x;
    const char* painted;
    int written;
  } ends[] = {{460, "#006699 64 to 46", 0},
              {470, "#0099FF 64 to 49", 1},
              {480, "#0099FF 64 to 49", 1},
              {490, "#0099FF 64 to 49", 1}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.x);
    written = 0;
    // The same stroke is used again for each end. A written stroke has switched itself off while
    // an unfinished one is still active, so switching off and on brings both to the same start.
    segment->reset();
    segment->deactivate();
    segment->activate();
    press(0);
    // The pull stops at 440 so that the farthest end, 490, is 50 points away, still within the 64
    // that the stroke may be ahead.
    pull(10, 440);
    EXPECT_EQ(painting(), "#006699 64 to 44");
    move(end.x);
    EXPECT_EQ(painting(), end.painted);
    EXPECT_EQ(written, end.written);
    release(end.x);
  }
}

TEST_F(TraceObjectSegmentTest, ThePaintingFollowsThePointerForwardAndBackFromTheSpotReached) {
  show(nlohmann::json::object());
  press(0);
  move(150);
  EXPECT_EQ(painting(), "#006699 64 to 15") << "the first move walks from the first spot";
  move(200);
  EXPECT_EQ(painting(), "#006699 64 to 20");
  // From the spot at 200 this is about 58 points away, under the limit of 64, so being 30 off the
  // line does not lose the stroke; the nearest spot is still the one at 150.
  move(150, 30);
  EXPECT_EQ(painting(), "#006699 64 to 15") << "moving back shortens it";
  move(160, -20);
  EXPECT_EQ(painting(), "#006699 64 to 16");
  EXPECT_EQ(written, 0);
}

TEST_F(TraceObjectSegmentTest, ALostStrokeShrinksBackFourSpotsEvery32MsAndTheStartMarkerReturns) {
  for (const std::string how : {"jump", "release", "leave"}) {
    SCOPED_TRACE(how);
    show(nlohmann::json::object());
    // Brings the clock to 1000 ms past a multiple of 4000. From 5300, for example, it waits 3700
    // and stands at 9000.
    advance(4000 - std::fmod(host().nowMs(), 4000) + 1000);  // away from the markers' pulses
    press(0);
    pull(10, 100);
    if (how == "jump")
      move(165);  // 65 points from the spot reached
    else if (how == "release")
      release(100);
    else
      move(100, 300);
    // The times below are counted from here, and each wait is worked out from this moment so that
    // errors cannot add up.
    const double lost = host().nowMs();
    EXPECT_EQ(painting(), "#006699 64 to 10");
    EXPECT_EQ(mixer().playingCount(), how == "leave" ? 1 : 0) << "only leaving plays a sound";
    // At 31 ms nothing has changed yet. Then 10 falls to 6 and 2, and the third step leaves
    // nothing to paint.
    const struct {
      double at;
      const char* painted;
    } shrinking[] = {
        {31, "#006699 64 to 10"}, {32, "#006699 64 to 6"}, {64, "#006699 64 to 2"}, {96, "none"}};
    for (const auto& step : shrinking) {
      advance(lost + step.at - host().nowMs());
      EXPECT_EQ(painting(), step.painted) << step.at << " ms after the loss";
    }
    // The timer runs once more after the painting has gone, at 4 * 32 = 128 ms, and ends there.
    EXPECT_EQ(host().runtime().timers().nextDueMs(), lost + 128);
    advance(32);
    EXPECT_EQ(mixer().playingCount(), 0) << "the sound was the 100 ms \"shortWrong.mp3\"";
    EXPECT_EQ(host().runtime().timers().nextDueMs(), lost + 4000)
        << "the shrinking has stopped; the start marker's pulse is next";
    // Brings the time since the loss to 600 ms, by when the start marker has grown back and the
    // end marker is at 0.
    advance(600 - 128);
    EXPECT_EQ(markers(), std::make_pair(kMarkerScale, 0.0));
    move(120);
    EXPECT_EQ(painting(), "none") << "no longer following";
    EXPECT_EQ(written, 0);
    release(120);
  }
}

// At the first spot there is no way back, so a far pointer could be taken for a leap to the end.
// At x = 300 the last spot, 490, is 190 away and the second, 10, is 290 away, and the stroke is
// lost.
TEST_F(TraceObjectSegmentTest, PulledBackToTheFirstSpotThePointerMayNotTurnTowardsTheEnd) {
  show(nlohmann::json::object());
  press(0);
  move(50);
  move(0);
  EXPECT_EQ(painting(), "none") << "drawn to the first spot";
  move(300);
  EXPECT_EQ(painting(), "none") << "nearer to the last spot than to the second: lost";
  advance(600);
  EXPECT_EQ(markers(), std::make_pair(kMarkerScale, 0.0));
  move(310);
  EXPECT_EQ(painting(), "none");
}

TEST_F(TraceObjectSegmentTest, APressNearTheStartWhileShrinkingStartsOverFromTheFirstSpot) {
  show(nlohmann::json::object());
  press(0);
  pull(10, 100);
  release(100);
  // One step of 32 ms has passed, which takes the painting from 10 to 6 and leaves the shrinking
  // under way.
  advance(40);
  EXPECT_EQ(painting(), "#006699 64 to 6");
  press(0);
  EXPECT_EQ(painting(), "none");
  advance(100);
  EXPECT_EQ(painting(), "none") << "the shrinking has stopped";
  // The new press has really begun a stroke: the move counts from the first spot and not from
  // where the shrinking stood.
  move(30);
  EXPECT_EQ(painting(), "#006699 64 to 3");
}

// Each path has 11 spots and (100, 0) occurs in both. Reversed, indices 0 to 10 run from 200 to
// 100 and 11 to 21 from 100 to 0. So x = 30 is 11 + 7 = 18, and x = 20 is 19, the first of the
// last three of 22.
TEST_F(TraceObjectSegmentTest, AReversedStrokeRunsFromTheUpperPathsEndToTheLowerPathsStart) {
  // Lower: (0, 0) to (100, 0); upper: (100, 0) to (200, 0); 22 spots in all.
  show({{"reverse", true}}, {{0, "M 0 0 L 100 0"}, {100, "M 0 0 L 100 0"}}, 200);
  press(0);
  move(50);
  EXPECT_EQ(painting(), "none") << "the path's start is the stroke's end";
  release(50);
  press(200);
  pull(190, 30);
  EXPECT_EQ(paintedFrom(), "(200, 0)");
  EXPECT_EQ(painting(), "#006699 64 to 18");
  EXPECT_EQ(written, 0);
  move(20);
  EXPECT_EQ(written, 1);
}

TEST_F(TraceObjectSegmentTest, ThicknessAndColourSetTheLineAndTheDistanceThatLosesIt) {
  const struct {
    nlohmann::json settings;
    const char* painted;
    const char* afterJumpOf70;
  } cases[] = {
      {nlohmann::json::object(), "#006699 64 to 10", "#006699 64 to 10"},
      {{{"thickness", 0}, {"color", 0}}, "#006699 64 to 10", "#006699 64 to 10"},
      {{{"thickness", 80}, {"color", 0xFF0000}}, "#FF0000 80 to 10", "#FF0000 80 to 17"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.dump());
    show(c.settings);
    press(0);
    pull(10, 100);
    EXPECT_EQ(painting(), c.painted);
    move(170);
    EXPECT_EQ(painting(), c.afterJumpOf70);
    release(170);
  }
}

TEST_F(TraceObjectSegmentTest, TheSuccessPictureLeavesTheDisplayAndTexturesTheWrittenStroke) {
  auto gold = std::make_shared<platform::PixelBlock>(8, 8, false, 0xFFFFC000);
  // The source hands out the same pixels whatever file is asked for, so the test can check that
  // the painting uses this very block.
  placeStroke(strokeMovie(nlohmann::json::object(), {{0, "M 0 0 L 19 0 L 38 0"}}, 38, true),
              [gold](const std::string&) { return platform::Result(gold); });
  EXPECT_FALSE(segment->getFirstChildOfType<platform::Bitmap>());
  segment->activate();
  // With three spots the press alone writes the stroke, so the picture is needed at once.
  press(10);
  EXPECT_EQ(painting(), "texture 64 to 2");
  const auto& stroke = std::get<platform::GraphicsStroke>(paintShape().graphics().readBack()[0]);
  const auto& texture = std::get<platform::BitmapPaint>(stroke.paint);
  EXPECT_EQ(texture.pixels, gold);
  EXPECT_EQ(texture.matrix, platform::Matrix{});
  EXPECT_TRUE(texture.repeat);
  EXPECT_TRUE(texture.smooth);
}

TEST_F(TraceObjectSegmentTest, AnActivationBeforeTheSetUpIsTakenOverOnceItIsDone) {
  placeStroke(strokeMovie(nlohmann::json::object(), kLine, 490, false, true));
  auto letter = std::static_pointer_cast<TestLetter>(segment->parent()->shared_from_this());
  EXPECT_GT(letter->placeholdersInStroke, 0) << "activated before its set-up";
  // The test never calls activate() here; the state comes from the letter's call, made while the
  // stroke still held placeholders.
  EXPECT_TRUE(segment->isActivated());
  advance(600);
  EXPECT_EQ(markers(), std::make_pair(kMarkerScale, 0.0));
  press(0);
  move(100);
  EXPECT_EQ(painting(), "#006699 64 to 10");
}

TEST_F(TraceObjectSegmentTest, AConsecutiveStrokeBeginsWithoutAPressAndDestroyStopsItsTimers) {
  show({{"isConsecutive", true}});
  EXPECT_TRUE(segment->isConsecutive());
  // Takes the place of the press: the move after it paints although the pointer never went down.
  segment->initDrawing();
  move(100);
  EXPECT_EQ(painting(), "#006699 64 to 10");
  // Letting go loses the stroke, so the shrinking is under way when the stroke is destroyed;
  // afterwards no timer at all may be due.
  release(100);
  segment->destroy();
  EXPECT_FALSE(host().runtime().timers().nextDueMs());
}

}  // namespace
}  // namespace tiravo
