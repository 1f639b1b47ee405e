/*
 * Tests a sing-along from its guide pictures up to a full song. A picture is read column by column
 * into points, cut into parts by marks, and each part is paired with a time span; from these a
 * guide moves its dot and widens the mask over its trace. The song tests build a movie from JSON
 * text, let placeholders become the real objects, play the page audio on a simulated clock and
 * compare one line of text describing what is visible. The library and the class registrations
 * must be in place before a movie is built.
 */
#include "course/containers/activities/karaokesong/KaraokeSongController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "course/containers/activities/karaokesong/KaraokeGuide.h"
#include "course/containers/activities/karaokesong/KaraokeGuidesGroup.h"
#include "course/containers/activities/karaokesong/utils/KaraokeGuideAnalyzer.h"
#include "course/library/CourseClasses.h"
#include "course/library/Library.h"
#include "course/tests/AudioPlayerTestSupport.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Factory.h"
#include "platform/display/PixelBlock.h"
#include "platform/movie/tests/MovieTestSupport.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

using platform::testing::num;

// A guide picture drawn column by column: each column is written top to bottom with '.' for
// nothing, 'B' for the path's blue, 'b' for the darkest blue, 'R' and 'G' for separator marks.
std::shared_ptr<platform::PixelBlock> guidePicture(const std::vector<std::string>& columns) {
  const std::map<char, std::uint32_t> colours{
      {'B', 0xFF0000FF}, {'b', 0xFF000001}, {'R', 0xFFFF0000}, {'G', 0xFF00FF00}};
  // The strings are columns, so the picture is as wide as the list is long, and the first string
  // sets its height. At least one column is needed, and none may be longer than the first.
  auto block = std::make_shared<platform::PixelBlock>(columns.size(), columns.front().size(), true,
                                                      0x00000000);
  for (std::size_t x = 0; x < columns.size(); ++x) {
    for (std::size_t y = 0; y < columns[x].size(); ++y) {
      if (columns[x][y] != '.')
        block->setPixel32(static_cast<int>(x), static_cast<int>(y), colours.at(columns[x][y]));
    }
  }
  return block;
}

// `count` columns of path, one row high, then a separator mark.
std::vector<std::string> line(int count) {
  // The mark is drawn too and counts as a point: line(10) is 11 columns and gives 11 points.
  std::vector<std::string> columns(count, "B");
  columns.push_back("R");
  return columns;
}

// Joins two lines end to end: line(5) + line(5) is 12 columns, two parts of 6 points.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The parts as "x,y x,y | x,y", the last list after the last bar.
std::string stepsOf(const KaraokeGuideData& data) {
  std::string shown;
  for (std::size_t part = 0; part < data.steps.size(); ++part) {
    if (part > 0)
      shown += " |";
    for (const auto& point : data.steps[part])
      shown += " " + num(point.x) + "," + num(point.y);
  }
  // Each piece starts with a space, so one is cut from the front. A part without points leaves
  // just its bar, as at the end of "0,0 1,0 |".
  return shown.empty() ? shown : shown.substr(shown.front() == ' ' ? 1 : 0);
}

TEST(KaraokeGuideAnalyzerTest, EachColumnsLowestDrawnPixelIsAPointAndMarksEndParts) {
  struct Case {
    const char* what;
    std::vector<std::string> columns;
    TimePairs times;
    const char* steps;
    std::vector<std::int32_t> numSteps;
    std::vector<std::int32_t> durations;
  };
  // A mark is the last point of the part it ends. In the second case the mark at 1 closes the
  // first part with 2 points, the one beside it opens the next, and the mark at 4 closes that with
  // 3. What follows the last mark stands in a list of its own and is left out of the step counts.
  // Durations are end minus start: 300 - 100 = 200. In the last case the red pixel in column 1 has
  // blue below it, so it is no mark.
  for (const auto& c : std::vector<Case>{
           {"one mark",
            {"..B", "..b", "..R", "..B", "..B"},
            {{100, 200}},
            "0,2 1,2 2,2 | 3,2 4,2",
            {3},
            {100}},
           {"the second of two adjacent marks starts the next part",
            {"B", "R", "G", "B", "R"},
            {{0, 100}, {100, 300}},
            "0,0 1,0 | 2,0 3,0 4,0 |",
            {2, 3},
            {100, 200}},
           {"an empty column gives no point and ends no run of marks",
            {"B", "R", ".", "R", "B"},
            {{0, 50}},
            "0,0 1,0 | 3,0 4,0",
            {2},
            {50}},
           {"only the lowest drawn pixel counts",
            {"B..", "R.B", "..R", ".B."},
            {{10, 20}},
            "0,0 1,2 2,2 | 3,1",
            {3},
            {10}},
       }) {
    platform::Bitmap guide(guidePicture(c.columns));
    const auto data = KaraokeGuideAnalyzer::analyzeGuide(guide, c.times);
    EXPECT_EQ(stepsOf(data), c.steps) << c.what;
    EXPECT_EQ(data.numStepsPerPart, c.numSteps) << c.what;
    EXPECT_EQ(data.partsDuration, c.durations) << c.what;
  }
}

// A guide wired without placeholders: its times first, then its picture, trace and dot.
class KaraokeGuideTest : public ::testing::Test {
 protected:
  // The listener goes on first because the guide sends ACTIVATE while it is being set up: once
  // times and children are both there, sent is already 1.
  std::shared_ptr<KaraokeGuide> guideOf(const std::vector<std::string>& columns, TimePairs times) {
    auto guide = platform::Factory::make<KaraokeGuide>();
    guide->addEventListener(platform::Event::ACTIVATE,
                            platform::Listener::function([this](platform::Event&) { ++sent; }));
    guide->setTimes(std::move(times));
    guide->addChildren({std::make_shared<platform::Bitmap>(guidePicture(columns)), trace, dot});
    return guide;
  }
  // Where the dot stands, and how far the trace shows.
  std::string shown() const {
    return "dot " + num(dot->x()) + ", trace " + num(trace->mask()->width());
  }

  std::shared_ptr<platform::Shape> trace = platform::testing::box(0, 0, 100, 4);
  std::shared_ptr<platform::Shape> dot = platform::testing::box(-5, -5, 10, 10);
  int sent = 0;
};

TEST_F(KaraokeGuideTest, ReadsItsPictureOnceItHasItsPartsThenHidesAndAnnouncesItself) {
  auto guide = guideOf({"B", "R", "B", "R"}, {{100, 200}, {200, 300}});
  EXPECT_TRUE(guide->timesSet());
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(guide->visible());
  EXPECT_FALSE(guide->childAt(0)->visible()) << "the picture";
  EXPECT_EQ(guide->childAt(1), trace);
  EXPECT_EQ(guide->childAt(2), dot);
  ASSERT_TRUE(trace->mask());
  EXPECT_EQ(guide->childAt(3), trace->mask()) << "the mask goes on top";
  EXPECT_EQ(shown(), "dot 0, trace 0") << "the trace shows nothing before the first update";
  EXPECT_EQ(guide->timeBounds().toString(), "[start:100, end:300]");
}

TEST_F(KaraokeGuideTest, TheDotRunsAlongEachPartWithinItsTimeAndWaitsOutsideIt) {
  // A place no point has, so that a dot not yet moved can be told from one at point 0.
  dot->setX(-7);
  // The marks make points 0 to 2 the first part and 3 to 6 the second. The share of the time times
  // the number of points, rounded up and held at the last, gives the step: 150 is half of 3
  // points, 1.5, so step 2; 301 gives 0.04, so already step 1 of the second part, x 4. Outside the
  // parts the dot keeps its place, and an earlier time moves it back.
  auto guide = guideOf({"B", "B", "R", "B", "B", "B", "R", "B"}, {{100, 200}, {300, 400}});
  const std::vector<std::pair<int, const char*>> steps{
      {100, "dot -7, trace 0"},  // the ends of a part are outside it
      {110, "dot 1, trace 1"},  {150, "dot 2, trace 2"}, {199, "dot 2, trace 2"},
      {200, "dot 2, trace 2"},  {250, "dot 2, trace 2"}, {301, "dot 4, trace 4"},
      {375, "dot 6, trace 6"},  {399, "dot 6, trace 6"}, {420, "dot 6, trace 6"},
      {120, "dot 1, trace 1"},
  };
  for (const auto& [time, expected] : steps) {
    guide->updateWithTime(time);
    EXPECT_EQ(shown(), expected) << "at " << time;
  }
}

// The library of the song tests: the catalogue and the dot, a disc 20 wide about its centre.
const char* const kLibrary = R"({"version": 1, "root": "Library", "symbols": {
  "Library": {"class": "vendel.tiravo.library.Library", "frames": [{}]},
  "Dot": {"class": "vendel.tiravo.containers.activities.karaokesong.KaraokeDot",
    "frames": [{"place": [{"depth": 1, "shape": [{"fill": {"color": "#E0529C"}},
      {"path": "M -10 -10 L 10 -10 L 10 10 L -10 10 L -10 -10"}]}]}]}}})";

std::string placeholder(const std::string& kind, const std::string& placements,
                        const std::string& setupKeys = "") {
  // setupKeys lands inside the call object right after the kind, so it has to be empty or begin
  // with a comma.
  return R"({"class": "vellin.library.Placeholder", "frames": [{"place": [)" + placements +
         R"(], "script": [{"call": "setup", "kind": ")" + kind + "\"" + setupKeys + "}]}]}";
}

std::string controller(const std::string& kind, const std::string& placements,
                       const nlohmann::json& props) {
  return placeholder(kind, placements, R"(, "isController": true, "props": )" + props.dump());
}

std::string guideSymbol(const std::string& picture, const TimePairs& times) {
  // The depths give the child order picture, trace, dot that shown relies on. The trace is 12
  // wide, enough for the longer picture.
  return controller(Library::KARAOKE_GUIDE,
                    R"({"depth": 1, "bitmap": {"file": ")" + picture + R"("}},
                       {"depth": 2, "shape": [{"fill": {"color": "#0033FF"}},
                         {"path": "M 0 0 L 12 0 L 12 2 L 0 2 L 0 0"}]},
                       {"depth": 3, "symbol": "PHDot"})",
                    {{"times", times}});
}

// A page with a song of two screens: the first holds the lines "one" (100 to 300 ms) and "two"
// (300 to 500 ms) and a title, the second the line "three" in two parts (600 to 750 and 750 to
// 900 ms). Lines "one" and "two" run 11 points, the last being a mark; "three" runs twice 6.
std::string songMovie(const nlohmann::json& songProps) {
  const auto groupOf = [](const std::string& placements) {
    return controller(Library::KARAOKE_GUIDES_GROUP, placements, nlohmann::json::object());
  };
  // The first frame of the book is empty and the page comes on the second, so nothing of the song
  // is placed until the clip is sent there.
  return R"({"version": 1, "root": "Book", "symbols": {
    "Book": {"frames": [{}, {"place": [{"depth": 1, "symbol": "Page", "name": "page"}]}]},
    "Page": {"frames": [{"place": [{"depth": 1, "symbol": "PHSong", "x": 100, "y": 100}]}]},
    "PHSong": )" +
         controller(Library::KARAOKE_SONG_CONTROLLER,
                    R"({"depth": 1, "symbol": "PHScreen1"}, {"depth": 2, "symbol": "PHScreen2"})",
                    songProps) +
         R"(, "PHScreen1": )" + groupOf(R"({"depth": 1, "text": {"text": "Sing along"}},
                    {"depth": 2, "symbol": "PHOne"}, {"depth": 3, "symbol": "PHTwo", "y": 40})") +
         R"(, "PHScreen2": )" + groupOf(R"({"depth": 1, "symbol": "PHThree"})") + R"(, "PHOne": )" +
         guideSymbol("short.png", {{100, 300}}) + R"(, "PHTwo": )" +
         guideSymbol("short.png", {{300, 500}}) + R"(, "PHThree": )" +
         guideSymbol("long.png", {{600, 750}, {750, 900}}) + R"(, "PHDot": )" +
         placeholder(Library::KARAOKE_DOT,
                     R"({"depth": 1, "shape": [{"fill": {"color": "#CCCCCC"}},
                         {"path": "M -10 -10 L 10 -10 L 10 10 L -10 10 L -10 -10"}]})") +
         "}}";
}

// A song on the page of a content movie, with the library loaded, beside the open player of a
// 1200 ms page sound. The song reads the player's position on every tick.
class KaraokeSongTest : public testing::AudioPlayerFixture {
 protected:
  KaraokeSongTest() {
    writeSound(std::string(kActivityFolder) + "page.mp3", 1200);
    auto& classes = host().classes();
    vellin::registerEngineClasses(classes);
    registerCourseClasses(classes);
    // Collects errors thrown while the movie sets itself up, so that showSong can fail with their
    // text.
    host().stage().setUncaughtErrorHandler([this](std::exception_ptr error) {
      errors.push_back(platform::describeException(error));
      return true;
    });
    write("library.movie", kLibrary);
    // Classes are registered first, since the library's symbols name them; settle lets the loading
    // finish before a test builds its movie.
    vellin::LibraryManager::loadLibrary("library.movie",
                                        platform::Callback<void()>::function([] {}));
    host().settle();
    playerObject()->removeListeners();
    openWithPageSound();
  }

  void showSong(const nlohmann::json& songProps = nlohmann::json::object()) {
    // On a second call the earlier song is destroyed and the lists emptied, because collecting
    // adds to what they hold: the loop below gathers the lines of both screens in one list.
    if (main_) {
      song->destroy();
      host().stage().removeChild(*main_);
      screens.clear();
      lines.clear();
    }
    const auto pictures = [](const std::string& file) {
      return platform::Result<std::shared_ptr<platform::PixelBlock>>(
          guidePicture(file == "short.png" ? line(10) : line(5) + line(5)));
    };
    movie_ = platform::testing::buildMovie(songMovie(songProps), pictures);
    main_ = std::static_pointer_cast<platform::Clip>(movie_->makeMain());
    main_->stop();
    host().stage().addChild(main_);
    main_->gotoAndStop(2);
    host().settle();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto page = std::static_pointer_cast<platform::Container>(main_->childByName("page"));
    song = std::dynamic_pointer_cast<KaraokeSongController>(page->childAt(0));
    ASSERT_TRUE(song);
    song->collectChildrenToVector(screens);
    ASSERT_EQ(screens.size(), 2u);
    // Screen by screen, so the order is one, two, three, as the names in shown expect.
    for (const auto& screen : screens)
      screen->collectChildrenToVector(lines);
    ASSERT_EQ(lines.size(), 3u);
  }

  void playFromStart() {
    click(*player().playButton());
    start_ = host().nowMs();
  }
  // Moves the clock on to `ms` after the start of the audio.
  void at(double ms) { host().advanceBy(start_ + ms - host().nowMs()); }

  // What shows: "screen 1" or "screen 2" (or "nothing"), then each running line with its dot's
  // x and the width of its revealed trace, as "screen 1: one 7/7".
  std::string shown() const {
    static const char* const names[] = {"one", "two", "three"};
    std::string text;
    for (std::size_t i = 0; i < screens.size(); ++i) {
      if (!screens[i]->visible())
        continue;
      text += (text.empty() ? "" : " + ") + ("screen " + std::to_string(i + 1));
      std::string running;
      for (std::size_t l = 0; l < lines.size(); ++l) {
        // Skips the lines of the other screen and those hidden because their time is not running.
        if (lines[l]->parent() != screens[i].get() || !lines[l]->visible())
          continue;
        const auto dot = lines[l]->childAt(2);
        running += std::string(running.empty() ? ":" : ",") + " " + names[l] + " " + num(dot->x()) +
                   "/" + num(lines[l]->childAt(1)->mask()->width());
      }
      text += running;
    }
    return text.empty() ? "nothing" : text;
  }

  std::shared_ptr<KaraokeSongController> song;
  std::vector<std::shared_ptr<KaraokeGuidesGroup>> screens;
  std::vector<std::shared_ptr<KaraokeGuide>> lines;
  std::vector<std::string> errors;

 private:
  std::shared_ptr<const platform::Movie> movie_;
  std::shared_ptr<platform::Clip> main_;
  double start_ = 0;
};

TEST_F(KaraokeSongTest, TheDotFollowsTheLinesOfEachScreenInTimeWithThePageAudio) {
  showSong();
  EXPECT_EQ(shown(), "screen 1");
  playFromStart();
  // Ticks come every 32 ms. At 230 the share is 124 / 200 x 11 = 6.8, rounded up to point 7. The
  // second part of the last line begins at x 6: at tick 832 it has run 82 / 150 x 6 = 3.3, rounded
  // up to 4, and 6 + 4 = 10.
  const std::vector<std::pair<int, const char*>> steps{
      {50, "screen 1"},                // before the song, its first screen waits
      {230, "screen 1: one 7/7"},      // tick 224: 124 of 200 ms over 11 points
      {400, "screen 1: two 5/5"},      // tick 384
      {550, "screen 2"},               // between screens the coming one waits
      {700, "screen 2: three 3/3"},    // tick 672: 72 of 150 ms over 6 points
      {840, "screen 2: three 10/10"},  // tick 832: the 5th point of the second part
      {950, "screen 2"},               // after the song the last screen stays
      {1150, "screen 2"},
  };
  for (const auto& [time, expected] : steps) {
    at(time);
    EXPECT_EQ(shown(), expected) << "at " << time;
  }
}

TEST_F(KaraokeSongTest, StoppingTheAudioOrTheRefreshButtonGoesBackToTheFirstScreen) {
  showSong();
  const std::vector<std::function<void()>> endings{
      [this] { click(*player().stopButton()); },
      [] { vellin::RefreshManager::refreshRequest(); },
  };
  for (const auto& end : endings) {
    playFromStart();
    at(700);
    ASSERT_EQ(shown(), "screen 2: three 3/3");
    end();
    EXPECT_EQ(shown(), "screen 1");
    // Were the ticks still followed, the position would now be near 1000 and the last screen would
    // show.
    host().advanceBy(300);
    EXPECT_EQ(shown(), "screen 1") << "no more ticks";
  }
}

TEST_F(KaraokeSongTest, PausingKeepsTheScreenAndTheDotWhereTheyAre) {
  showSong();
  playFromStart();
  at(230);
  click(*player().playButton());
  // 230 + 500 would be 730, on the second screen, if the pause did not hold the song.
  host().advanceBy(500);
  EXPECT_EQ(shown(), "screen 1: one 7/7");
}

TEST_F(KaraokeSongTest, ThePropIntervalSetsTheUpdatePeriod) {
  struct Case {
    nlohmann::json props;
    const char* at250;
    const char* at290;
  };
  // By default the last ticks are 224 and 288; the latter gives 188 / 200 x 11 = 10.3, held at the
  // last point, 10. With 100 the tick at 200 counts for both times: half of 11 is 5.5, so 6.
  for (const auto& c : std::vector<Case>{
           {nlohmann::json::object(), "screen 1: one 7/7", "screen 1: one 10/10"},
           {{{"interval", 100}}, "screen 1: one 6/6", "screen 1: one 6/6"},
       }) {
    showSong(c.props);
    playFromStart();
    at(250);
    EXPECT_EQ(shown(), c.at250) << c.props;
    at(290);
    EXPECT_EQ(shown(), c.at290) << c.props;
    click(*player().stopButton());
  }
}

}  // namespace
}  // namespace tiravo
