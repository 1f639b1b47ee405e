#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/Tiravo.h"
#include "course/containers/TiravoMasterContainer.h"
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "course/containers/activities/interactivetrace/TraceObjectsController.h"
#include "course/containers/activities/tracing/AnimatingTrace.h"
#include "course/containers/exercises/color/ColorButton.h"
#include "course/containers/exercises/color/ColorableObject.h"
#include "course/containers/exercises/multiplechoice/MChoice.h"
#include "course/containers/exercises/tap/TapAnswer.h"
#include "course/containers/exercises/tap/TapSlot.h"
#include "course/display/components/buttons/SolutionButton.h"
#include "course/library/CourseClasses.h"
#include "course/swf/SWF.h"
#include "platform/display/Container.h"
#include "platform/display/Factory.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "vellin/display/components/buttons/ButtonWithSound.h"
#include "vellin/interfaces/INavigationButton.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/library/Placeholder.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/NavigationManager.h"

namespace tiravo {
namespace {

// Every object of type T below `root`, depth first, bottom first.
template <class T>
void collect(const platform::DisplayObject& root, std::vector<std::shared_ptr<T>>& found) {
  const auto* container = dynamic_cast<const platform::Container*>(&root);
  if (!container)
    return;
  for (const auto& child : container->children()) {
    if (auto typed = std::dynamic_pointer_cast<T>(child))
      found.push_back(typed);
    collect(*child, found);
  }
}

template <class T>
std::vector<std::shared_ptr<T>> allOf(const platform::DisplayObject& root) {
  std::vector<std::shared_ptr<T>> found;
  collect(root, found);
  return found;
}

// The course as the build installs it, started as the program starts it, on the virtual
// clock. Snapshots of the pages it passes are written beside the test for a person to look at.
class CourseWalkTest : public ::testing::Test {
 protected:
  CourseWalkTest() {
    vellin::registerEngineClasses(host_.classes());
    registerCourseClasses(host_.classes());
    course_ = platform::Factory::makeOnStage<Tiravo>(host_.stage(), nullptr);
    host_.settle();
  }

  std::shared_ptr<SWF> shown() const {
    auto container = course_->getFirstChildOfType<TiravoMasterContainer>();
    return container ? container->getFirstChildOfType<SWF>() : nullptr;
  }
  std::string shownPath() const {
    auto movie = shown();
    return movie ? movie->path() : "";
  }
  // The menu buttons of the page shown, in display order, once they have all come in.
  std::vector<std::shared_ptr<vellin::INavigationButton>> menuButtons() {
    host_.advanceBy(4000);
    return allOf<vellin::INavigationButton>(*shown());
  }
  void clickOn(const vellin::INavigationButton& button) {
    const auto& object = dynamic_cast<const platform::DisplayObject&>(button);
    const auto bounds = object.bounds(&host_.stage());
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    host_.pointerDown(centre);
    host_.pointerUp(centre);
    host_.advanceBy(1500);
  }
  void snapshot(const std::string& name) {
    const std::filesystem::path folder = TIRAVO_WALK_SNAPSHOTS;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(host_.writeSnapshot(folder / (name + ".png")));
  }
  // Shows the content movie at `path` and lets its page come in for `ms`.
  void open(const std::string& path, double ms) {
    vellin::NavigationManager::loadSWFWithPath(path);
    host_.advanceBy(ms);
  }
  // From the intro to the home movie with its menu in.
  void reachHome() {
    host_.advanceBy(7000);
    ASSERT_EQ(shownPath(), "externalSWF/root.movie");
  }

  platform::HeadlessHost host_{TIRAVO_INSTALL_TREE};
  std::shared_ptr<Tiravo> course_;
};

TEST_F(CourseWalkTest, AfterTheIntroTheHomeMenuLeadsToEveryUnitReviewAndTheLetters) {
  reachHome();
  const auto buttons = menuButtons();
  snapshot("home");
  ASSERT_EQ(buttons.size(), 17u);
  EXPECT_EQ(buttons.front()->pathToNavigate(), "externalSWF/{Unit 1}/root.movie");
  EXPECT_EQ(buttons.back()->pathToNavigate(), "externalSWF/{Let's Write}/root.movie");
}

TEST_F(CourseWalkTest, AUnitsLessonMenuOpensItsLetterAnimationsAndTheBarLeadsHomeAgain) {
  reachHome();
  clickOn(*menuButtons().front());
  EXPECT_EQ(shownPath(), "externalSWF/{Unit 1}/root.movie");
  const auto activities = menuButtons();
  snapshot("unit-1");
  ASSERT_EQ(activities.size(), 4u);
  clickOn(*activities.front());
  EXPECT_EQ(shownPath(), "externalSWF/{Unit 1}/Activity 1/root.movie");
  host_.advanceBy(1000);
  snapshot("unit-1-activity-1");
  EXPECT_EQ(allOf<AnimatingTrace>(*shown()).size(), 2u) << "the capital and the small letter";
}

TEST_F(CourseWalkTest, TheLetterWritingMenuOpensALetterToTrace) {
  reachHome();
  clickOn(*menuButtons().back());
  EXPECT_EQ(shownPath(), "externalSWF/{Let's Write}/root.movie");
  const auto letters = menuButtons();
  snapshot("lets-write");
  ASSERT_EQ(letters.size(), 13u);
  clickOn(*letters.front());
  EXPECT_EQ(shownPath(), "externalSWF/{Let's Write}/Letter 1/root.movie");
  host_.advanceBy(1000);
  snapshot("letter-1");
  EXPECT_FALSE(allOf<TraceObjectsController>(*shown()).empty());
}

// Every content movie of the install tree, by its path from the course root.
std::vector<std::string> contentMovies() {
  const std::filesystem::path root = TIRAVO_INSTALL_TREE;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "externalSWF")) {
    if (entry.path().filename() == "root.movie")
      paths.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// "externalSWF/{Unit 5}/Activity 3/root.movie" gives "Unit 5 - Activity 3".
std::string snapshotName(const std::string& path) {
  std::string name;
  for (char c : std::filesystem::path(path)
                    .parent_path()
                    .lexically_relative("externalSWF")
                    .generic_string()) {
    if (c == '/')
      name += " - ";
    else if (c != '{' && c != '}')
      name += c;
  }
  return name == "." ? "home" : name;
}

TEST_F(CourseWalkTest, EveryContentMovieOpensWithAllItsComponentsAndNothingToReport) {
  reachHome();
  const auto movies = contentMovies();
  ASSERT_GE(movies.size(), 17u + 13u) << "the menus and the letters at least";
  for (const auto& path : movies) {
    ::testing::internal::CaptureStderr();
    open(path, 2000);
    const auto reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shownPath(), path);
    EXPECT_EQ(reported, "") << path;
    snapshot(snapshotName(path));
    if (auto movie = shown()) {
      EXPECT_TRUE(allOf<vellin::Placeholder>(*movie).empty()) << path << " kept a placeholder";
    }
  }
}

// The parts of a page that a learner taps, each with its kind for the report.
std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, const char*>> tapTargets(
    const platform::DisplayObject& page) {
  std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, const char*>> targets;
  auto add = [&targets, &page](const char* kind, auto objects) {
    for (const auto& object : objects)
      targets.emplace_back(object, kind);
  };
  add("choice", allOf<MChoice>(page));
  add("answer", allOf<TapAnswer>(page));
  add("slot", allOf<TapSlot>(page));
  add("area", allOf<ColorableObject>(page));
  add("colour", allOf<ColorButton>(page));
  add("sound button", allOf<vellin::ButtonWithSound>(page));
  add("solution button", allOf<SolutionButton>(page));
  for (const auto& button : allOf<vellin::INavigationButton>(page))
    targets.emplace_back(std::dynamic_pointer_cast<platform::DisplayObject>(button), "menu button");
  return targets;
}

bool isWithin(const platform::DisplayObject* object, const platform::DisplayObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor)
      return true;
  }
  return false;
}

bool showing(const platform::DisplayObject& object) {
  for (const auto* o = &object; o; o = o->parent()) {
    if (!o->visible())
      return false;
  }
  return true;
}

// The middle of the part's bounds where it draws there, else the first point of a grid over
// its bounds, row by row, that it draws on (a thin or hollow part); none when it draws nothing.
std::optional<platform::Point> pointOn(const platform::DisplayObject& part,
                                       const platform::Stage& stage) {
  const auto bounds = part.bounds(&stage);
  const platform::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  if (part.hitTestPoint(middle))
    return middle;
  constexpr int kSteps = 16;
  for (int row = 1; row < kSteps; ++row) {
    for (int column = 1; column < kSteps; ++column) {
      const platform::Point at{bounds.x + bounds.width * column / kSteps,
                               bounds.y + bounds.height * row / kSteps};
      if (part.hitTestPoint(at))
        return at;
    }
  }
  return std::nullopt;
}

// A child taps what it means to tap, in its middle where it has one: there, on every page, the
// pointer must reach that part and not the art around or above it.
TEST_F(CourseWalkTest, OnEveryPageTheMiddleOfEachPartToTapTakesTheTap) {
  reachHome();
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    auto movie = shown();
    ASSERT_TRUE(movie) << path;
    for (const auto& [part, kind] : tapTargets(*movie)) {
      if (!showing(*part))
        continue;
      const auto middle = pointOn(*part, host_.stage());
      ASSERT_TRUE(middle) << path << ": the " << kind << " draws nothing to tap";
      const auto target = host_.stage().pointer().targetAt(*middle);
      EXPECT_TRUE(isWithin(target.get(), *part))
          << path << ": the " << kind << " at (" << middle->x << ", " << middle->y
          << ") gives the tap to "
          << (target ? target->classInfo().fullName() + " \"" + target->name() + "\"" : "nothing");
    }
  }
}

// Every sound button of every page speaks: its sound is found where the sound manager looks
// for the movie's own sounds, and it decodes.
TEST_F(CourseWalkTest, EverySoundButtonOfEveryPageSpeaks) {
  reachHome();
  int heard = 0;
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    for (const auto& button : allOf<vellin::ButtonWithSound>(*shown())) {
      if (!showing(*button))
        continue;
      vellin::AudioManager::stopAll();
      host_.settle();
      const auto middle = pointOn(*button, host_.stage());
      ASSERT_TRUE(middle);
      host_.pointerDown(*middle);
      host_.pointerUp(*middle);
      host_.advanceBy(300);
      EXPECT_GT(host_.mixer().playingCount(), 0)
          << path << ": the sound button at (" << middle->x << ", " << middle->y << ") is silent";
      ++heard;
    }
  }
  EXPECT_GT(heard, 50);
}

// Every stroke of every letter to write can be traced along its own path, one after the other,
// in the order the page asks for them.
TEST_F(CourseWalkTest, EveryStrokeOfEveryLetterToWriteCanBeTracedInTurn) {
  reachHome();
  for (int number = 1; number <= 13; ++number) {
    const auto path = "externalSWF/{Let's Write}/Letter " + std::to_string(number) + "/root.movie";
    open(path, 3000);
    ASSERT_EQ(shownPath(), path);
    const auto strokes = allOf<TraceObjectSegment>(*shown());
    ASSERT_FALSE(strokes.empty()) << path;
    std::size_t traced = 0;
    for (; traced <= strokes.size(); ++traced) {
      const auto next = std::find_if(strokes.begin(), strokes.end(),
                                     [](const auto& stroke) { return stroke->isActivated(); });
      if (next == strokes.end())
        break;
      const auto& stroke = **next;
      ASSERT_FALSE(stroke.spots().empty()) << path;
      auto onStage = [&stroke](const toolkit::Spot& spot) {
        return stroke.localToGlobal({spot.x, spot.y});
      };
      {
        auto t = host_.stage().pointer().targetAt(onStage(stroke.spots().front()));
        fprintf(stderr, "%s stroke %zu: %zu spots, first (%g,%g) target %s '%s'\n", path.c_str(),
                traced + 1, stroke.spots().size(), stroke.spots().front().x,
                stroke.spots().front().y, t ? t->classInfo().fullName().c_str() : "-",
                t ? t->name().c_str() : "");
        if (number == 8 && traced == 1)
          for (auto& sp : stroke.spots())
            fprintf(stderr, "  (%g,%g)", sp.x, sp.y);
        fprintf(stderr, "\n");
      }
      host_.pointerDown(onStage(stroke.spots().front()));
      for (const auto& spot : stroke.spots())
        host_.pointerMove(onStage(spot));
      host_.pointerUp(onStage(stroke.spots().back()));
      host_.settle();
      EXPECT_FALSE(stroke.isActivated()) << path << ": stroke " << traced + 1 << " was not written";
      // The stroke's sound, and after a letter's last stroke the letter's, before the next.
      host_.advanceBy(4000);
    }
    EXPECT_EQ(traced, strokes.size()) << path;
  }
}

}  // namespace
}  // namespace tiravo
