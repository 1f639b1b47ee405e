#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "course/Tiravo.h"
#include "course/containers/TiravoMasterContainer.h"
#include "course/library/CourseClasses.h"
#include "course/swf/SWF.h"
#include "platform/display/Factory.h"
#include "platform/host/HeadlessHost.h"
#include "tests/course/ContentMovies.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/utils/NavigationManager.h"

namespace tiravo::bench {

// The course as the build installs it, started headless as the program starts it and brought
// to its home menu. Made once and kept to the end, as the engine's managers are the process's.
class InstalledCourse {
 public:
  static InstalledCourse& get() {
    static InstalledCourse& course = *new InstalledCourse();
    return course;
  }

  platform::HeadlessHost& host() { return host_; }

  // Shows the content movie at `path` and lets its page come in for `ms`.
  void open(const std::string& path, double ms) {
    vellin::NavigationManager::loadSWFWithPath(path);
    host_.advanceBy(ms);
  }
  std::shared_ptr<SWF> shown() const {
    auto container = course_->getFirstChildOfType<TiravoMasterContainer>();
    return container ? container->getFirstChildOfType<SWF>() : nullptr;
  }

 private:
  // The intro plays before the home menu comes in.
  static constexpr double kIntroMs = 7000;

  InstalledCourse() {
    vellin::registerEngineClasses(host_.classes());
    registerCourseClasses(host_.classes());
    course_ = platform::Factory::makeOnStage<Tiravo>(host_.stage(), nullptr);
    host_.advanceBy(kIntroMs);
  }

  platform::HeadlessHost host_{TIRAVO_INSTALL_TREE};
  std::shared_ptr<Tiravo> course_;
};

}  // namespace tiravo::bench
