/*
 * Drives letter tracing with a simulated pointer on a content movie that is written as JSON and
 * built afresh for a test. A test describes rows, letters and strokes as plans; rowsMovie() turns
 * them into nested symbols, and show() builds the movie and goes to the frame that holds the page.
 * The same plans give trace() and writeStroke() their stage points, so the layout in rowsMovie()
 * and the sums in onStage() must agree. Checks read the live display tree through row(), letters()
 * and strokes(), and advance() moves the clock, so sound endings can be checked to the
 * millisecond.
 */
#include "course/containers/activities/interactivetrace/TraceObjectsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "course/containers/activities/interactivetrace/BoundIndicator.h"
#include "course/containers/activities/interactivetrace/TraceObject.h"
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "course/containers/games/GamesAnimation.h"
#include "course/library/CourseClasses.h"
#include "course/library/Library.h"
#include "platform/display/Shape.h"
#include "platform/movie/tests/MovieTestSupport.h"
#include "toolkit/display/particles/BlastEmitter.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

using nlohmann::json;
using platform::Point;

// The library: the catalogue, a marker 40 wide about its centre and a celebration whose five
// frames each hold one clip of three frames.
const char* const kLibrary = R"({"version": 1, "root": "Library", "symbols": {
  "Library": {"class": "vendel.tiravo.library.Library", "frames": [{}]},
  "Marker": {"class": "vendel.tiravo.containers.activities.interactivetrace.BoundIndicator",
    "frames": [{"place": [{"depth": 1, "shape": [{"fill": {"color": "#FF9F00"}},
      {"path": "M -20 -20 L 20 -20 L 20 20 L -20 20 L -20 -20"}]}]}]},
  "Twinkle": {"frames": [{"place": [{"depth": 1, "shape": [{"fill": {"color": "#FFD700"}},
      {"path": "M -10 -10 L 10 -10 L 10 10 L -10 10 L -10 -10"}]}]}, {}, {}]},
  "Celebration": {"class": "vendel.tiravo.containers.games.GamesAnimation", "frames": [
    {"place": [{"depth": 1, "symbol": "Twinkle"}]}, {"place": [{"depth": 1, "symbol": "Twinkle"}]},
    {"place": [{"depth": 1, "symbol": "Twinkle"}]}, {"place": [{"depth": 1, "symbol": "Twinkle"}]},
    {"place": [{"depth": 1, "symbol": "Twinkle"}]}]}}})";

// A straight stroke from `at` in its letter to `at` + `end`, with markers at both ends and an
// outline 40 points around the path.
struct StrokePlan {
  Point at;
  // Relative to `at`. The default runs 100 points to the right, which makes trace()'s ten steps 10
  // points long.
  Point end{100, 0};
  // Handed unchanged to the segment as its "settings" property; {"isConsecutive", true} lets the
  // stroke go on from the one before it without a new press.
  json settings = json::object();
};

// A letter at `x` in its row. A plan that names no strokes, such as {250, "aAnt.mp3"}, gets one
// default stroke.
struct LetterPlan {
  double x;
  std::string sound;
  std::vector<StrokePlan> strokes{StrokePlan{}};
};

using RowPlan = std::vector<LetterPlan>;

json shape(const std::string& path, bool line = false) {
  const json style = line ? json{{"line", {{"thickness", 20}, {"color", "#000000"}}}}
                          : json{{"fill", {{"color", "#CCCCCC"}}}};
  return json::array({style, {{"path", path}}});
}

// Runs round the corners from the top left and back to it, so the last line closes the outline.
// For the default stroke, rect(-40, -40, 140, 40) gives a box of 180 by 80.
std::string rect(double left, double top, double right, double bottom) {
  using platform::testing::num;
  return "M " + num(left) + " " + num(top) + " L " + num(right) + " " + num(top) + " L " +
         num(right) + " " + num(bottom) + " L " + num(left) + " " + num(bottom) + " L " +
         num(left) + " " + num(top);
}

// A one-frame symbol whose frame script calls "setup" with the kind of object to stand there.
// `setup` is taken by value, so the keys added here do not reach the caller's object.
json placeholder(const std::string& kind, const json& placements, json setup = json::object()) {
  setup["call"] = "setup";
  setup["kind"] = kind;
  return {{"class", "vellin.library.Placeholder"},
          {"frames", json::array({{{"place", placements}, {"script", json::array({setup})}}})}};
}

json place(int depth, const std::string& symbol, Point at = {}) {
  return {{"depth", depth}, {"symbol", symbol}, {"x", at.x}, {"y", at.y}};
}

// A content movie whose page holds the rows, each a controller at (100, 100 + 400 r) of
// letters at (x, 0) in it.
std::string rowsMovie(const std::vector<RowPlan>& rows) {
  // The root's first frame is empty and the second holds the page, so the page does not appear
  // before show() goes to frame 2. The instance name "page" is what show() looks up.
  json symbols = {
      {"Book",
       {{"frames",
         json::array(
             {json::object(),
              {{"place", json::array({{{"depth", 1}, {"symbol", "Page"}, {"name", "page"}}})}}})}}},
      {"PHMarker", placeholder(Library::BOUND_INDICATOR,
                               json::array({{{"depth", 1},
                                             {"shape", shape(rect(-22.5, -22.5, 22.5, 22.5))}}}))},
  };
  json rowPlacements = json::array();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    json letterPlacements = json::array();
    for (std::size_t l = 0; l < rows[r].size(); ++l) {
      const auto& letter = rows[r][l];
      // The indices keep the symbol names apart, since a repeated name would overwrite the earlier
      // symbol. Stroke 2 of letter 1 in row 0 becomes "PHPathPHLetter0_1_2" and
      // "PHStrokePHLetter0_1_2".
      const auto letterName = "PHLetter" + std::to_string(r) + "_" + std::to_string(l);
      json strokePlacements = json::array();
      for (std::size_t s = 0; s < letter.strokes.size(); ++s) {
        const auto& stroke = letter.strokes[s];
        const auto name = letterName + "_" + std::to_string(s);
        const Point end = stroke.end;
        symbols["PHPath" + name] =
            placeholder(Library::TRACE_PATH_CONTAINER,
                        json::array({{{"depth", 1},
                                      {"shape", shape("M 0 0 L " + platform::testing::num(end.x) +
                                                          " " + platform::testing::num(end.y),
                                                      true)}}}),
                        {{"isController", true}});
        // The min and max let a stroke run left or up as well: an end of (0, 100) gives an outline
        // from (-40, -40) to (40, 140). The marker at the start has the lower depth, so the first
        // BoundIndicator found in a stroke is its start marker and the last its end marker.
        symbols["PHStroke" + name] = placeholder(
            Library::TRACE_OBJECT_SEGMENT,
            json::array(
                {{{"depth", 1},
                  {"shape", shape(rect(std::min(0.0, end.x) - 40, std::min(0.0, end.y) - 40,
                                       std::max(0.0, end.x) + 40, std::max(0.0, end.y) + 40))}},
                 place(3, "PHPath" + name),
                 place(100, "PHMarker"),
                 place(101, "PHMarker", end)}),
            {{"isController", true},
             {"addToSelfIndex", true},
             {"props", {{"settings", stroke.settings}}}});
        // Depths begin at 1 and rise with the index, so strokes() finds the strokes in the order
        // of the plan. Letters and rows are placed the same way.
        strokePlacements.push_back(place(static_cast<int>(s) + 1, "PHStroke" + name, stroke.at));
      }
      json setup = {{"isController", true}};
      // Without a sound the whole "props" object is left out, rather than passing an empty name.
      if (!letter.sound.empty())
        setup["props"] = {{"sound", letter.sound}};
      symbols[letterName] = placeholder(Library::TRACE_OBJECT, strokePlacements, setup);
      letterPlacements.push_back(place(static_cast<int>(l) + 1, letterName, {letter.x, 0}));
    }
    const auto rowName = "PHRow" + std::to_string(r);
    symbols[rowName] = placeholder(Library::TRACE_OBJECTS_CONTROLLER, letterPlacements,
                                   {{"isController", true}, {"addToSelfIndex", true}});
    // Rows stand 400 points apart: row 0 at y 100, row 1 at y 500. onStage() repeats these
    // numbers.
    rowPlacements.push_back(place(static_cast<int>(r) + 1, rowName, {100, 100 + 400.0 * r}));
  }
  symbols["Page"] = {{"frames", json::array({{{"place", rowPlacements}}})}};
  return json{{"version", 1}, {"root", "Book"}, {"symbols", symbols}}.dump();
}

// Rows of letters on the page of a content movie, with the library loaded. The short sounds
// of the shared folder last 300 ms, the celebration's jingle 3 s; the letters' sounds are the
// movie's own: "a.mp3" 1 s, "aAnt.mp3" 2 s, "page.mp3" 5 s.
class TraceFixture : public vellin::testing::SoundFixture {
 public:
  TraceFixture() {
    for (const char* name : {"shortWrong.mp3", "shortCorrect.mp3"})
      writeSound(std::string("assets/sounds/") + name, 300);
    writeSound(std::string("assets/sounds/") + GamesAnimation::SOUND, 3000);
    writeSound(std::string(kActivityFolder) + "a.mp3", 1000);
    writeSound(std::string(kActivityFolder) + "aAnt.mp3", 2000);
    writeSound(std::string(kActivityFolder) + "page.mp3", 5000);
    // Both sets of classes are registered before the library is loaded, because its symbols name
    // classes such as BoundIndicator and GamesAnimation.
    vellin::registerEngineClasses(host().classes());
    registerCourseClasses(host().classes());
    // Errors that reach the stage are kept as text in `errors`. They fail nothing by themselves;
    // show() and the checks at the end of some tests look there.
    host().stage().setUncaughtErrorHandler([this](std::exception_ptr error) {
      errors.push_back(platform::describeException(error));
      return true;
    });
    write("library.movie", kLibrary);
    // The callback is empty because settle() below lets the load finish before a test begins.
    vellin::LibraryManager::loadLibrary("library.movie",
                                        platform::Callback<void()>::function([] {}));
    host().settle();
  }

  // Shows a page with the rows in place of the one shown before.
  void show(const std::vector<RowPlan>& rows) {
    // Null on the first call. Later calls in the same test take the old page off first, so two
    // pages do not share the stage and its pointer.
    if (main_)
      host().stage().removeChild(*main_);
    movie_ = platform::testing::buildMovie(rowsMovie(rows));
    main_ = std::static_pointer_cast<platform::Clip>(movie_->makeMain());
    main_->stop();
    host().stage().addChild(main_);
    // The clip joins the stage before it moves to frame 2, and settle() then lets the placeholders
    // give way to the real objects, which the casts below depend on.
    main_->gotoAndStop(2);
    host().settle();
    // A failed ASSERT leaves show() but not the test that called it, which then carries on with
    // its next line.
    ASSERT_TRUE(errors.empty()) << errors.front();
    page_ = std::static_pointer_cast<platform::Container>(main_->childByName("page"));
    // Proves the type of each row once, so that row() can use an unchecked cast.
    for (std::size_t r = 0; r < rows.size(); ++r)
      ASSERT_TRUE(std::dynamic_pointer_cast<TraceObjectsController>(page_->childAt(r)));
  }

  // The page holds nothing but the rows, so the child index is the row number.
  std::shared_ptr<TraceObjectsController> row(int r = 0) const {
    return std::static_pointer_cast<TraceObjectsController>(page_->childAt(r));
  }
  // Read from the tree on each call, so the result follows the page that show() put up last.
  std::vector<std::shared_ptr<TraceObject>> letters(int r = 0) const {
    std::vector<std::shared_ptr<TraceObject>> found;
    return row(r)->collectChildrenToVector(found);
  }
  // Neither index is checked: `r` and `l` must name a row and a letter of the plan on show.
  std::vector<std::shared_ptr<TraceObjectSegment>> strokes(int r, int l) const {
    std::vector<std::shared_ptr<TraceObjectSegment>> found;
    return letters(r)[l]->collectChildrenToVector(found);
  }
  // The movie places only letters in a row, so an animation found here was added by the controller
  // itself.
  std::shared_ptr<GamesAnimation> celebration(int r = 0) const {
    return row(r)->getLastChildOfType<GamesAnimation>();
  }
  // Which strokes of the row wait for the learner or are being drawn, as "letter.stroke".
  std::vector<std::string> activeStrokes(int r = 0) const {
    // Both numbers count from 0: "0.1" is the first letter's second stroke. An empty result means
    // that no stroke takes the pointer.
    std::vector<std::string> active;
    for (std::size_t l = 0; l < letters(r).size(); ++l) {
      const auto list = strokes(r, l);
      for (std::size_t s = 0; s < list.size(); ++s) {
        if (list[s]->isActivated())
          active.push_back(std::to_string(l) + "." + std::to_string(s));
      }
    }
    return active;
  }
  // The drawing of the stroke's painting, its bottom child: style first, then the path.
  static const auto& paintingOf(const TraceObjectSegment& stroke) {
    // A bottom child that is not a Shape makes the reference cast throw std::bad_cast. The return
    // type is deduced from this body, so the function has to stay above painted() and finished(),
    // which call it.
    return dynamic_cast<const platform::Shape&>(*stroke.childAt(0)).graphics().readBack();
  }
  // How many path commands the stroke's painting holds; 0 when nothing is painted.
  static std::size_t painted(const TraceObjectSegment& stroke) {
    const auto& drawn = paintingOf(stroke);
    // A drawing without both style and path counts as unpainted. Otherwise the count is one more
    // than the number of line pieces: a painting through four spots holds one move and three
    // lines.
    return drawn.size() < 2 ? 0 : std::get<platform::GraphicsPath>(drawn[1]).commands.size();
  }
  // Whether the stroke shows the finished paint, which only a written stroke has.
  static bool finished(const TraceObjectSegment& stroke) {
    const auto& drawn = paintingOf(stroke);
    // The size is tested first, so an empty drawing answers false instead of being read out of
    // range.
    return drawn.size() >= 2 && std::get<platform::GraphicsStroke>(drawn[0]).paint ==
                                    platform::Paint(platform::SolidPaint{0x0099FF});
  }
  // How many letters of the row show every stroke finished.
  int writtenLetters(int r = 0) const {
    int written = 0;
    for (std::size_t l = 0; l < letters(r).size(); ++l) {
      const auto list = strokes(r, l);
      // all_of is true for an empty list, so a letter without strokes would count as written.
      written +=
          std::all_of(list.begin(), list.end(), [](const auto& s) { return finished(*s); }) ? 1 : 0;
    }
    return written;
  }

  // Stage points of a stroke whose letter sits at `letterX` in row r.
  static Point onStage(int r, double letterX, Point inLetter) {
    // Adds up the row's place, the letter's x and the point in the letter. The start of a letter
    // at 250 in row 1 is (350, 500).
    return {100 + letterX + inLetter.x, 100 + 400.0 * r + inLetter.y};
  }
  // As in move() and release(), settle() runs what the event set off before the next event comes,
  // so a test can check the outcome straight away.
  void press(Point at) {
    host().pointerDown(at);
    host().settle();
  }
  void move(Point at) {
    host().pointerMove(at);
    host().settle();
  }
  void release(Point at) {
    host().pointerUp(at);
    host().settle();
  }
  // Presses on a stroke's first spot and moves along it in `steps` equal steps, up to the
  // last step but one, and keeps the pointer down: for a stroke of 100 points in ten steps
  // that reaches its eighth spot of eleven, which writes it.
  void trace(int r, const LetterPlan& letter, const StrokePlan& stroke, int steps = 10) {
    press(onStage(r, letter.x, stroke.at));
    // For the default stroke in the first letter of row 0, the press is at (100, 100) and the
    // moves go to x 110, 120 and on to 180. The product is a double before it is divided, so
    // fractions of a point are kept.
    for (int step = 1; step <= steps - 2; ++step) {
      move(onStage(
          r, letter.x,
          {stroke.at.x + stroke.end.x * step / steps, stroke.at.y + stroke.end.y * step / steps}));
    }
  }
  void writeStroke(int r, const LetterPlan& letter, const StrokePlan& stroke, int steps = 10) {
    trace(r, letter, stroke, steps);
    // Lets go where the pointer already is, so the release adds no further movement to the stroke.
    release(host().stage().pointerPosition());
  }
  void advance(double ms) { host().advanceBy(ms); }
  int playing() { return mixer().playingCount(); }

  // Not emptied by show(), so an error from one page also stops the next show() in the same test.
  std::vector<std::string> errors;

 private:
  // Declared before main_ and page_, so at the end of a test it is released after them.
  std::shared_ptr<const platform::Movie> movie_;
  std::shared_ptr<platform::Clip> main_;
  std::shared_ptr<platform::Container> page_;
};

// Two suite names over one fixture, so that the tests of letters and those of controllers can be
// run separately.
class TraceObjectTest : public TraceFixture {};
class TraceObjectsControllerTest : public TraceFixture {};

// Two strokes one above the other, and the one-stroke letter after them.
const RowPlan kTwoStrokes = {{0, "a.mp3", {StrokePlan{{0, 0}}, StrokePlan{{0, 120}}}},
                             {250, "aAnt.mp3"}};

TEST_F(TraceObjectTest, StrokesAreActivatedInWritingOrderAndEachWrittenOneBurstsAtThePointer) {
  show({kTwoStrokes});
  EXPECT_EQ(activeStrokes(), std::vector<std::string>{"0.0"});
  // Held across both strokes, because the burst emitter is looked for among this letter's
  // children.
  auto letter = letters()[0];
  EXPECT_FALSE(letter->getFirstChildOfType<toolkit::BlastEmitter>()) << "no burst before";

  writeStroke(0, kTwoStrokes[0], kTwoStrokes[0].strokes[0]);
  EXPECT_EQ(activeStrokes(), std::vector<std::string>{"0.1"});
  // Taken by position and not by type, so the cast also proves that the emitter lies above the
  // strokes.
  auto emitter =
      std::dynamic_pointer_cast<toolkit::BlastEmitter>(letter->childAt(-1 + letter->numChildren()));
  ASSERT_TRUE(emitter) << "the burst is the letter's topmost child";
  // The last move of writeStroke() stops at 80 of the stroke's 100 points, and the letter stands
  // at the row's origin, so the pointer is at (80, 0) in the letter.
  EXPECT_EQ(Point(emitter->x(), emitter->y()), Point(80, 0)) << "at the pointer";
  EXPECT_EQ(emitter->numChildren(), 20);
  EXPECT_EQ(writtenLetters(), 0);
  EXPECT_TRUE(finished(*strokes(0, 0)[0])) << "a written stroke keeps its finished paint";

  writeStroke(0, kTwoStrokes[0], kTwoStrokes[0].strokes[1]);
  EXPECT_EQ(letter->childAt(letter->numChildren() - 1), emitter) << "moved to the top again";
  EXPECT_EQ(Point(emitter->x(), emitter->y()), Point(80, 120));
  // Two bursts of 20 dots would leave 40 children if the first were not cleared.
  EXPECT_EQ(emitter->numChildren(), 20) << "the new burst replaces the one before";
  EXPECT_EQ(writtenLetters(), 1);
  EXPECT_EQ(activeStrokes(), std::vector<std::string>{"1.0"});
  EXPECT_TRUE(errors.empty());
}

TEST_F(TraceObjectTest, ALetter200WideAnd300TallBurstsDotsOfRadius24ThatFlyAtMost120Points) {
  // The outline reaches 40 points around the path: 200 by 300 in all.
  const RowPlan tall = {{0, "a.mp3", {StrokePlan{{40, 40}, {120, 220}}}}};
  show({tall});
  auto letter = letters()[0];
  ASSERT_EQ(letter->width(), 200);
  ASSERT_EQ(letter->height(), 300);
  // The path is about 251 points long. Forty steps make moves of about 6 points, where the default
  // ten would jump about 25 at a time.
  writeStroke(0, tall[0], tall[0].strokes[0], 40);
  auto emitter = letter->getFirstChildOfType<toolkit::BlastEmitter>();
  ASSERT_TRUE(emitter) << "the stroke is written";
  ASSERT_EQ(emitter->numChildren(), 20);
  // Late in the flight, when the dots are far out but have not yet been removed.
  advance(999);
  for (int i = 0; i < emitter->numChildren(); ++i) {
    const auto& dot = *emitter->childAt(i);
    EXPECT_EQ(dot.width(), 48);
    EXPECT_EQ(dot.height(), 48);
    // A dot is placed by its top left corner, so half its width of 48 is added to get its centre,
    // measured from the emitter.
    const Point centre{dot.x() + 24, dot.y() + 24};
    EXPECT_LE(std::abs(centre.x), 120);
    EXPECT_LE(std::abs(centre.y), 120);
  }
  advance(301);
  EXPECT_EQ(emitter->numChildren(), 0) << "gone 1.3 s after the burst";
}

TEST_F(TraceObjectTest, AConsecutiveStrokeGoesOnFromItsFirstSpotWithoutANewPress) {
  // The second stroke runs down from the first one's end.
  const RowPlan corner = {
      {0,
       "a.mp3",
       {StrokePlan{{0, 0}}, StrokePlan{{100, 0}, {0, 100}, {{"isConsecutive", true}}}}}};
  show({corner});
  // trace() and not writeStroke(): the pointer stays down, so the second stroke has to go on
  // within the same press.
  trace(0, corner[0], corner[0].strokes[0]);
  const auto second = strokes(0, 0)[1];
  EXPECT_TRUE(second->isActivated());
  auto startMarker = second->getFirstChildOfType<BoundIndicator>();
  auto endMarker = second->getLastChildOfType<BoundIndicator>();
  EXPECT_EQ(letters()[0]->getFirstChildOfType<toolkit::BlastEmitter>()->numChildren(), 20);
  advance(100);
  // Brings the tweens up to date with the clock before the markers' scales are read.
  host().runtime().tweens().update();
  EXPECT_EQ(startMarker->scaleX(), 0) << "the start marker shrinks away at once";
  EXPECT_GT(endMarker->scaleX(), 0) << "the end marker pulses";

  // The pointer comes from (80, 0), where trace() left it, straight to (100, 10) on the second
  // stroke. No press is sent.
  for (double y : {10.0, 20.0, 30.0})
    move(onStage(0, 0, {100, y}));
  EXPECT_EQ(painted(*second), 4u) << "from the first spot to the fourth";
  // Stops at 80 of 100 points, the same share of the path that trace() covers, and this writes the
  // stroke while the pointer is still down.
  for (double y : {40.0, 50.0, 60.0, 70.0, 80.0})
    move(onStage(0, 0, {100, y}));
  EXPECT_EQ(writtenLetters(), 1);
}

TEST_F(TraceObjectTest, ALetterOfOneStrokeIsWrittenBurstsAndSpeaksAndItsControllerGoesOn) {
  const RowPlan plan = {{0, "a.mp3"}, {250, "aAnt.mp3"}};
  show({plan});
  int soundsEnded = 0;
  letters()[0]->addEventListener(
      platform::Event::SOUND_COMPLETE,
      platform::Listener::function([&soundsEnded](platform::Event&) { ++soundsEnded; }));
  writeStroke(0, plan[0], plan[0].strokes[0]);
  EXPECT_EQ(writtenLetters(), 1);
  EXPECT_EQ(activeStrokes(), std::vector<std::string>{"1.0"});
  EXPECT_EQ(letters()[0]->getFirstChildOfType<toolkit::BlastEmitter>()->numChildren(), 20);
  // The letter's sound was asked for while "shortCorrect.mp3" was still being read, so its
  // stop found nothing playing and both are heard.
  EXPECT_EQ(playing(), 2);
  // The first 300 ms end "shortCorrect.mp3". The next 699 make 999, one short of the letter
  // sound's length, and the last 1 ends it.
  advance(300);
  EXPECT_EQ(playing(), 1);
  advance(699);
  EXPECT_EQ(playing(), 1) << "the 1 s letter sound";
  EXPECT_EQ(soundsEnded, 0);
  advance(1);
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(soundsEnded, 1);
  advance(2000);
  EXPECT_FALSE(celebration()->visible()) << "only the last letter's sound leads on";
}

TEST_F(TraceObjectsControllerTest, TheStarsCelebrateAtTheCentreOnceTheLastLettersSoundHasEnded) {
  const RowPlan plan = {{0, "a.mp3"}, {250, "aAnt.mp3"}};
  show({plan});
  auto stars = celebration();
  ASSERT_EQ(row()->childAt(row()->numChildren() - 1), stars) << "the controller's topmost child";
  EXPECT_FALSE(stars->visible());
  EXPECT_EQ(stars->currentFrame(), SuccessAnimationType::STARS.value);
  // The letters' outlines span x -40 to 390 and y -40 to 40 in the controller.
  EXPECT_EQ(Point(stars->x(), stars->y()), Point(215, 40));

  writeStroke(0, plan[0], plan[0].strokes[0]);
  writeStroke(0, plan[1], plan[1].strokes[0]);
  EXPECT_EQ(activeStrokes(), std::vector<std::string>{});
  // "aAnt.mp3" lasts 2000 ms, so this stops 1 ms before its end.
  advance(1999);
  EXPECT_FALSE(stars->visible());
  advance(1);
  EXPECT_TRUE(stars->visible());
  EXPECT_EQ(playing(), 1) << "the jingle";
  advance(1500);
  EXPECT_FALSE(stars->visible());
  // The jingle is 3 s long and has been going for half of that, so silence here means it was
  // stopped along with the stars.
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(writtenLetters(), 2) << "every letter keeps its finished paint";
}

TEST_F(TraceObjectsControllerTest, APageSoundDuringTheLastLettersSoundMeansNoCelebration) {
  const RowPlan plan = {{0, "a.mp3"}};
  show({plan});
  writeStroke(0, plan[0], plan[0].strokes[0]);
  // Halfway through the 1 s letter sound, so the page's sound comes in while the letter is still
  // speaking.
  advance(500);
  vellin::AudioManager::loadSound("page.mp3");
  host().settle();
  // Exactly the length of "page.mp3". A jingle started when either sound ended would still be
  // heard now.
  advance(5000);
  EXPECT_FALSE(celebration()->visible());
  EXPECT_EQ(playing(), 0) << "nor its jingle";
}

TEST_F(TraceObjectsControllerTest, RefreshStartsTheRowOverFromTheFirstLettersFirstStroke) {
  const RowPlan plan = {{0, "a.mp3", {StrokePlan{{0, 0}}, StrokePlan{{0, 120}}}},
                        {250, "aAnt.mp3"}};
  // The steps reach the helpers through a reference to the suite's class. That compiles because
  // TraceFixture makes them public; protected members could not be reached this way from the class
  // that TEST_F derives.
  const struct {
    const char* when;
    std::function<void(TraceObjectsControllerTest&)> before;
  } cases[] = {
      {"at the start", [](TraceObjectsControllerTest&) {}},
      {"in the middle of a stroke",
       [&plan](TraceObjectsControllerTest& t) {
         t.writeStroke(0, plan[0], plan[0].strokes[0]);
         // Pressed and moved but not released, so the refresh comes while a stroke is partly
         // painted and the pointer is down.
         t.press(onStage(0, 0, {0, 120}));
         for (double x : {10.0, 20.0, 30.0, 40.0})
           t.move(onStage(0, 0, {x, 120}));
       }},
      {"during the celebration",
       [&plan](TraceObjectsControllerTest& t) {
         t.writeStroke(0, plan[0], plan[0].strokes[0]);
         t.writeStroke(0, plan[0], plan[0].strokes[1]);
         t.writeStroke(0, plan[1], plan[1].strokes[0]);
         // The last letter's sound takes 2000 ms, so the celebration has been running for 100 ms
         // when the refresh comes.
         t.advance(2100);
         ASSERT_TRUE(t.celebration()->visible());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    show({plan});
    c.before(*this);
    // Silences what the case left playing, so a sound heard later must have been started by the
    // refresh.
    vellin::AudioManager::stopAll();
    vellin::RefreshManager::refreshRequest();
    host().settle();
    EXPECT_FALSE(celebration()->visible()) << "hidden at once";
    EXPECT_EQ(activeStrokes(), std::vector<std::string>{"0.0"});
    for (std::size_t l = 0; l < plan.size(); ++l) {
      for (const auto& stroke : strokes(0, l))
        EXPECT_EQ(painted(*stroke), 0u) << "painting cleared without a retraction";
    }
    // Shorter than the 300 ms of the short sounds, so one set off by the refresh would still be
    // playing.
    advance(200);
    EXPECT_EQ(playing(), 0);
    // Ends the press that the second case left open, because writeStroke() starts with a press of
    // its own.
    release(host().stage().pointerPosition());
    writeStroke(0, plan[0], plan[0].strokes[0]);
    EXPECT_EQ(activeStrokes(), std::vector<std::string>{"0.1"}) << "writing begins again";
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(TraceObjectsControllerTest, TwoControllersOnOnePageEachActivateTheirOwnFirstLetter) {
  const RowPlan plan = {{0, "a.mp3"}, {250, "aAnt.mp3"}};
  show({plan, plan});
  EXPECT_EQ(activeStrokes(0), std::vector<std::string>{"0.0"});
  EXPECT_EQ(activeStrokes(1), std::vector<std::string>{"0.0"});
  // Writes in the lower row, at y 500, and the checks below make sure that the upper row has not
  // moved on.
  writeStroke(1, plan[0], plan[0].strokes[0]);
  EXPECT_EQ(activeStrokes(0), std::vector<std::string>{"0.0"});
  EXPECT_EQ(activeStrokes(1), std::vector<std::string>{"1.0"});
  EXPECT_EQ(writtenLetters(), 0);
  EXPECT_EQ(writtenLetters(1), 1);
}

}  // namespace
}  // namespace tiravo
