#pragma once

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
#include "tests/course/ContentMovies.h"
#include "vellin/display/components/buttons/ButtonWithSound.h"
#include "vellin/interfaces/INavigationButton.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/library/Placeholder.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/NavigationManager.h"

// What the walks through the installed course share: the course started headless as the
// program starts it, and ways to find, tap and picture the parts of its pages.
namespace tiravo::walk {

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
class CourseWalk : public ::testing::Test {
 protected:
  CourseWalk() {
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

// "externalSWF/{Unit 5}/Activity 3/root.movie" gives "Unit 5 - Activity 3".
inline std::string snapshotName(const std::string& path) {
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

// The parts of a page that a learner taps, each with its kind for the report.
inline std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, const char*>> tapTargets(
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

inline bool isWithin(const platform::DisplayObject* object,
                     const platform::DisplayObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor)
      return true;
  }
  return false;
}

inline bool showing(const platform::DisplayObject& object) {
  for (const auto* o = &object; o; o = o->parent()) {
    if (!o->visible())
      return false;
  }
  return true;
}

// The middle of the part's bounds where it draws there, else the first point of a grid over
// its bounds, row by row, that it draws on (a thin or hollow part); none when it draws nothing.
inline std::optional<platform::Point> pointOn(const platform::DisplayObject& part,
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

}  // namespace tiravo::walk
