#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "tests/engine/EngineCourse.h"
#include "vellin/containers/MasterContainer.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/NavigationManager.h"

namespace vellin {
namespace {

using B = ButtonBarButtons;
using testing::journal;
using testing::TestBarButton;
using testing::TestButtonBar;
using testing::TestSWF;
using namespace engine;

// The display tree as text, one object a line, children indented: the class, the instance
// name and the frame of a clip; a content movie adds its path, a bar the identifiers of the
// buttons in view instead of its buttons. Drawings are left out.
void outlineInto(std::string& out, const platform::DisplayObject& object, int indent) {
  if (dynamic_cast<const platform::Shape*>(&object))
    return;
  out += std::string(static_cast<std::size_t>(indent) * 2, ' ') + object.classInfo().fullName();
  if (!object.name().empty())
    out += " \"" + object.name() + "\"";
  if (const auto* movie = dynamic_cast<const IExternalSWF*>(&object))
    out += " " + movie->path();
  if (const auto* clip = dynamic_cast<const platform::Clip*>(&object))
    out += " " + std::to_string(clip->currentFrame()) + "/" + std::to_string(clip->numFrames());
  if (const auto* bar = dynamic_cast<const TestButtonBar*>(&object)) {
    out += " showing";
    for (const auto button : bar->shownButtons())
      out += " " + std::to_string(button);
    out += "\n";
    return;
  }
  out += "\n";
  if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
    for (const auto& child : container->children())
      outlineInto(out, *child, indent + 1);
  }
}

std::string outline(const platform::DisplayObject& object) {
  std::string out;
  outlineInto(out, object, 0);
  return out;
}

// The installed course in small: a home movie, the menu of unit 3, four activities of three
// pages with one widget each, the library file and the sounds, with the engine's and the
// course's classes and the course's application sheet. A master container shows the movies.
class EngineEndToEndTest : public testing::SoundFixture {
 protected:
  EngineEndToEndTest() {
    engine::installSheet();
    engine::registerClasses(host().classes());
    host().stage().setUncaughtErrorHandler([this](std::exception_ptr error) {
      errors_.push_back(platform::describeException(error));
      return true;
    });

    write(kLibraryFile, kLibraryMovie);
    using testing::contentMovie;
    using testing::disabling;
    write(kHome, contentMovie(1, disabling({"homeDisabled", "backDisabled", "refreshDisabled"})));
    write(kUnit, contentMovie(1, disabling({"refreshDisabled"})));
    for (int number = 1; number <= 4; ++number)
      write(activity(number), activityMovie(1));
    writeSound("assets/sounds/{Unit 3}/Activity 3/a.mp3", 100);
    writeSound("assets/sounds/a.mp3", 300);
    writeSound("assets/sounds/correct.mp3", 150);

    LibraryManager::loadLibrary(kLibraryFile, platform::Callback<void()>::function([] {}));
    host().settle();
    container_ = platform::Factory::make<MasterContainer>();
    host().stage().addChild(container_);
    NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
    host().settle();
  }
  ~EngineEndToEndTest() override { EXPECT_TRUE(errors_.empty()) << errors_.front(); }

  void go(const std::string& path) {
    NavigationManager::loadSWFWithPath(path);
    host().settle();
  }
  // Uses a bar button as a click would, and lets the host run.
  void use(std::int32_t button) {
    bar().use(button);
    host().settle();
  }

  TestButtonBar& bar() const { return *container_->getLastChildOfType<TestButtonBar>(); }
  std::string tree() const { return outline(*container_); }

  std::shared_ptr<MasterContainer> container_;
  std::vector<std::string> errors_;
};

// The tree of the master container showing the movie at `path` on `page` of `pages`, with the
// bar's buttons in view as identifiers ("0 1 2"); an activity holds a widget on every page. The
// title bar is empty on the home movie and shows the unit on two lines elsewhere.
std::string showing(const std::string& path, int page, int pages, const std::string& buttons) {
  const bool isActivity = path.find("Activity") != std::string::npos;
  const bool isHome = path == kHome;
  return "vellin.containers.MasterContainer 1/1\n"
         "  test.SWF " +
         path + " " + std::to_string(page + 1) + "/" + std::to_string(pages + 1) +
         "\n"
         "    vellin.display.components.Page \"page" +
         std::to_string(page) + "\" 1/1\n" + (isActivity ? "      test.Widget 1/1\n" : "") +
         "    vendel.tiravo.display.titlebar.TiravoTitlebar " + (isHome ? "1/4" : "2/4") +
         "\n      vellin.display.titlebar.QuitButton 1/3\n" +
         (isHome ? "" : "      platform.TextField\n      platform.TextField\n") +
         "  test.ButtonBar 1/1 showing" + (buttons.empty() ? "" : " " + buttons) + "\n";
}

TEST_F(EngineEndToEndTest, NavigationWalksTheTreeThroughTheContainerAndTheBar) {
  struct Step {
    const char* what;
    std::function<void()> action;
    std::string tree;
  };
  const std::vector<Step> steps = {
      {"home", [] {}, showing(kHome, 1, 1, "")},
      {"to the section", [&] { go(kUnit); }, showing(kUnit, 1, 1, "0 1")},
      {"to activity 3", [&] { go(activity(3)); }, showing(activity(3), 1, 3, "0 1 2 3 4 6")},
      {"previous", [&] { use(B::PREV); }, showing(activity(2), 1, 3, "0 1 2 3 4 6")},
      {"next", [&] { use(B::NEXT); }, showing(activity(3), 1, 3, "0 1 2 3 4 6")},
      {"back", [&] { use(B::BACK); }, showing(kUnit, 1, 1, "0 1")},
      {"first activity", [&] { go(activity(1)); }, showing(activity(1), 1, 3, "0 1 3 4 6")},
      {"last activity", [&] { go(activity(4)); }, showing(activity(4), 1, 3, "0 1 2 4 6")},
      {"home again", [&] { use(B::HOME); }, showing(kHome, 1, 1, "")},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.action();
    EXPECT_EQ(tree(), step.tree);
  }
}

TEST_F(EngineEndToEndTest, PagesTurnForwardAndBackAndRefreshRestartsThePagesComponents) {
  go(activity(3));
  struct Turn {
    std::int32_t button;
    int page;
    const char* buttons;
  };
  for (const auto& turn : std::vector<Turn>{{B::INT_NEXT, 2, "0 1 2 3 4 5 6"},
                                            {B::INT_NEXT, 3, "0 1 2 3 4 5"},
                                            {B::INT_PREV, 2, "0 1 2 3 4 5 6"},
                                            {B::INT_PREV, 1, "0 1 2 3 4 6"}}) {
    SCOPED_TRACE(turn.page);
    use(turn.button);
    EXPECT_EQ(tree(), showing(activity(3), turn.page, 3, turn.buttons));
  }

  // Only the widget of the page shown is registered: those of the pages left are gone.
  journal().clear();
  use(B::REFRESH);
  EXPECT_EQ(journal(), std::vector<std::string>{"refresh w"});
  EXPECT_EQ(tree(), showing(activity(3), 1, 3, "0 1 2 3 4 6"));
}

TEST_F(EngineEndToEndTest, SoundsLoadFromTheirFilesAndChainOnlyOnNaturalEnds) {
  go(activity(3));
  int chainEnds = 0;
  // The activity's own a.mp3 (100 ms), then the shared correct.mp3 (150 ms) once it ends.
  auto chained = [&] {
    return AudioManager::Completion::function([&] {
      AudioManager::loadSound("correct.mp3", true, true, true, false,
                              AudioManager::Completion::function([&] { ++chainEnds; }));
    });
  };
  AudioManager::loadSound("a.mp3", true, true, false, false, chained());
  host().settle();
  EXPECT_EQ(AudioManager::getDurationOfSound("a.mp3"), 100) << "the activity's own file";
  host().advanceBy(99);
  EXPECT_EQ(mixer().playingCount(), 1);
  host().advanceBy(1);
  host().settle();
  EXPECT_EQ(mixer().playingCount(), 1) << "correct.mp3 follows";
  host().advanceBy(149);
  EXPECT_EQ(chainEnds, 0);
  host().advanceBy(1);
  EXPECT_EQ(chainEnds, 1);
  EXPECT_EQ(mixer().playingCount(), 0);

  // The global a.mp3 is the shared folder's (300 ms).
  AudioManager::loadSound("a.mp3", true, true, true);
  host().settle();
  host().advanceBy(299);
  EXPECT_EQ(mixer().playingCount(), 1);
  host().advanceBy(1);
  EXPECT_EQ(mixer().playingCount(), 0);

  // A sound stopped by the refresh button, by name or by the movie's removal calls nothing.
  struct Stop {
    const char* what;
    std::function<void()> action;
  };
  const std::vector<Stop> stops = {
      {"refresh", [&] { use(B::REFRESH); }},
      {"by name", [] { AudioManager::stop("a.mp3"); }},
      {"removal", [&] { go(activity(4)); }},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.what);
    AudioManager::loadSound("a.mp3", true, true, false, false, chained());
    host().settle();
    host().advanceBy(50);
    stop.action();
    EXPECT_EQ(mixer().playingCount(), 0);
    host().advanceBy(500);
    host().settle();
    EXPECT_EQ(mixer().playingCount(), 0);
    EXPECT_EQ(chainEnds, 1);
  }
}

TEST_F(EngineEndToEndTest, RemovingAMovieDestroysItsComponentsAndClearsTheSounds) {
  go(activity(3));
  auto movie = container_->getFirstChildOfType<TestSWF>();
  AudioManager::loadSound("a.mp3", true, false);
  AudioManager::loadSound("correct.mp3", true, true, true);
  host().settle();
  ASSERT_TRUE(AudioManager::getSound("a.mp3"));
  journal().clear();

  use(B::BACK);
  EXPECT_EQ(journal(), std::vector<std::string>{"destroy w"});
  EXPECT_EQ(movie->numChildren(), 0) << "destroyed";
  EXPECT_EQ(mixer().playingCount(), 0);
  AudioManager::play("correct.mp3", 1, true);
  EXPECT_EQ(mixer().playingCount(), 0) << "no longer listed";
  EXPECT_EQ(tree(), showing(kUnit, 1, 1, "0 1"));

  journal().clear();
  use(B::REFRESH);
  EXPECT_TRUE(journal().empty()) << "the removed widget is no longer registered";
}

}  // namespace
}  // namespace vellin
