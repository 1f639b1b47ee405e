#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/tests/CourseFolderTest.h"
#include "platform/host/HeadlessHost.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/tests/MovieTestSupport.h"
#include "platform/runtime/Runtime.h"
#include "vellin/display/components/ComponentWithPH.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/interfaces/ILibrary.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/tests/EngineTestSheet.h"

namespace vellin::testing {

// What the test components did, in the order they did it, across all of them, while the
// host runs.
struct Journal {
  std::vector<std::string> entries;
};
inline std::vector<std::string>& journal() {
  return platform::currentState<Journal>().entries;
}

// The requests the test catalogue received while the host runs.
struct CatalogueRequests {
  std::vector<std::string> entries;
};
inline std::vector<std::string>& catalogueRequests() {
  return platform::currentState<CatalogueRequests>().entries;
}

// A plain component. Its drawing comes from the library file; `label` and `count` are its
// properties, and each step it goes through is noted in `steps`.
class Widget : public platform::Classed<Widget, ComponentWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Widget", &ComponentWithPH::staticClassInfo());
    return info;
  }
  static const PropertyTable& staticPropertyTable() {
    static const PropertyTable table(&ComponentWithPH::staticPropertyTable(),
                                     {PropertyTable::field("label", &Widget::label),
                                      PropertyTable::setter("count", &Widget::setCount)});
    return table;
  }
  const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  void setCount(int value) { count = value; }

  void setBounds(const platform::Rect& bounds) override {
    steps.push_back("bounds");
    ComponentWithPH::setBounds(bounds);
  }
  void initWithParams(const nlohmann::json& props) override {
    steps.push_back("params");
    ComponentWithPH::initWithParams(props);
  }
  void refresh() override { journal().push_back("refresh " + label); }
  void destroy() override {
    journal().push_back("destroy " + label);
    ComponentWithPH::destroy();
  }

  std::string label;
  int count = 0;
  std::vector<std::string> steps;

 protected:
  void initWithStage() override {
    ComponentWithPH::initWithStage();
    steps.push_back("stage");
    journal().push_back("stage " + label);
  }
};

// A controller that notes its steps, and what it holds when it wires itself.
class Panel : public platform::Classed<Panel, ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Panel", &ControllerWithPH::staticClassInfo());
    return info;
  }
  static const PropertyTable& staticPropertyTable() {
    static const PropertyTable table(&ControllerWithPH::staticPropertyTable(),
                                     {PropertyTable::field("label", &Panel::label)});
    return table;
  }
  const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  void setBounds(const platform::Rect& bounds) override {
    steps.push_back("bounds");
    ControllerWithPH::setBounds(bounds);
  }
  void addChildren(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) override {
    steps.push_back("children");
    ControllerWithPH::addChildren(children);
  }
  void initWithParams(const nlohmann::json& props) override {
    steps.push_back("params");
    ControllerWithPH::initWithParams(props);
  }

  std::string label;
  std::vector<std::string> steps;
  int wirings = 0;
  // When it wired itself: the class names of its children, and how many placeholders were
  // still waiting anywhere below it.
  std::vector<std::string> childrenWhenWired;
  int placeholdersBelowWhenWired = 0;

 protected:
  void initWithStage() override {
    ControllerWithPH::initWithStage();
    steps.push_back("stage");
    journal().push_back("stage " + label);
  }
  void initWithComponents() override {
    ++wirings;
    steps.push_back("wired");
    journal().push_back("wired " + label);
    for (const auto& child : children())
      childrenWhenWired.push_back(child->classInfo().fullName());
    for (const auto& object : platform::subtreeOf(shared_from_this())) {
      if (toolkit::ObjectUtil::implementsInterface(*object, "IPlaceholder"))
        ++placeholdersBelowWhenWired;
    }
  }
};

// The library file's main object: notes each request and builds the class through the
// registry, as the course's catalogue does.
class Catalogue : public platform::Classed<Catalogue, toolkit::CoreMC>, public ILibrary {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Catalogue", &toolkit::CoreMC::staticClassInfo(),
                                          {"vellin.interfaces.ILibrary"});
    return info;
  }
  std::shared_ptr<ILibraryComponent> objectRequest(const std::string& className,
                                                   bool isUnique) override {
    catalogueRequests().push_back(className + (isUnique ? " unique" : ""));
    return std::dynamic_pointer_cast<ILibraryComponent>(
        platform::Runtime::current().classes().make(className));
  }
};

// The library file of the tests: the catalogue, and the widget's drawing of 50 by 50.
inline const char* const kLibraryMovie = R"({"version": 1, "root": "Catalogue", "symbols": {
  "Catalogue": {"class": "test.Catalogue", "frames": [{}]},
  "Widget": {"class": "test.Widget", "frames": [{"place": [{"depth": 1, "shape": [
    {"fill": {"color": "#336699"}}, {"path": "M 0 0 L 50 0 L 50 50 L 0 50 L 0 0"}]}]}]}}})";

inline const char* const kWidget = "test.Widget";
inline const char* const kPanel = "test.Panel";

// The JSON of a drawn rectangle of w by h, as a placement's "shape".
inline std::string rectangle(double w, double h) {
  auto n = [](double v) { return platform::testing::num(v); };
  return R"([{"fill": {"color": "#CCCCCC"}}, {"path": "M 0 0 L )" + n(w) + " 0 L " + n(w) + " " +
         n(h) + " L 0 " + n(h) + R"( L 0 0"}])";
}

// A course folder with the test library loaded, the engine's and the test's classes
// registered, and every uncaught error noted.
class LibraryTest : public platform::CourseFolderTest {
 protected:
  void SetUp() override {
    CourseFolderTest::SetUp();
    host_.emplace(root_);
    EngineTestSheet::install();
    host_->runtime().setClasses(&registry_);
    registerEngineClasses(registry_);
    registry_.registerClass<Widget>(kWidget);
    registry_.registerClass<Panel>(kPanel);
    registry_.registerClass<Catalogue>("test.Catalogue");
    host_->stage().setUncaughtErrorHandler([this](std::exception_ptr error) {
      errors_.push_back(platform::describeException(error));
      return true;
    });
    write("course/library.movie", kLibraryMovie);
  }

  // Loads the library and lets the host run until it is in.
  void loadLibrary() {
    LibraryManager::loadLibrary("library.movie", platform::Callback<void()>::function([] {}));
    host_->settle();
    ASSERT_TRUE(errors_.empty()) << errors_.front();
  }

  // A movie built from `json`, its main object stopped on frame 1 and put on the stage.
  std::shared_ptr<platform::Clip> showMovie(const std::string& json) {
    movie_ = platform::testing::buildMovie(json);
    auto main = std::static_pointer_cast<platform::Clip>(movie_->makeMain());
    main->stop();
    host_->stage().addChild(main);
    return main;
  }

  platform::Stage& stage() { return host_->stage(); }

  std::optional<platform::HeadlessHost> host_;
  platform::ClassRegistry registry_;
  std::shared_ptr<const platform::Movie> movie_;
  std::vector<std::string> errors_;
};

}  // namespace vellin::testing
