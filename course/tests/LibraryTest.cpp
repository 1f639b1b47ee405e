/*
 * Checks how the course's catalogue turns class names into components, with a registry that holds
 * the course's classes and two test classes. A request looks its name up there, builds the object
 * and hands it out if it is a library component; a unique request also keeps it under its name for
 * later ones. The fixture therefore fills the registry before a test makes its first request. The
 * last test takes the same path through a library file loaded by the library manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/containers/exercises/tap/TapTap.h"
#include "course/library/CourseClasses.h"
#include "course/library/Library.h"
#include "platform/display/Factory.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/host/HeadlessHost.h"
#include "platform/movie/ClassRegistry.h"
#include "vellin/display/components/ComponentWithPH.h"
#include "vellin/library/LibraryManager.h"

namespace tiravo {
namespace {

// A library component that no placeholder places, as the course's button bar is.
class Bar : public platform::Classed<Bar, toolkit::CoreMC>, public vellin::ILibraryComponent {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    // The interface is listed by name beside the base class, and the class also inherits it in
    // C++. `Drawing` does neither, which is what the refusal test relies on.
    static const platform::ClassInfo info("test.Bar", &toolkit::CoreMC::staticClassInfo(),
                                          {"vellin.interfaces.ILibraryComponent"});
    return info;
  }
};

// A drawn clip that is no library component.
class Drawing : public platform::Classed<Drawing, platform::Clip> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Drawing", &platform::Clip::staticClassInfo());
    return info;
  }
};

class LibraryTest : public platform::CourseFolderTest {
 protected:
  // The base runs first, as it provides the folder in `root_` that the host is built on. The
  // registry is handed over by address, so the classes added afterwards are found too.
  void SetUp() override {
    CourseFolderTest::SetUp();
    host_.emplace(root_);
    host_->runtime().setClasses(&registry_);
    registerCourseClasses(registry_);
    registry_.registerByOwnNames<Bar>();
    registry_.registerClass<Drawing>("test.Drawing");
    library_ = platform::Factory::make<Library>();
  }

  // Optional because the host needs `root_`, which is known only once `SetUp` runs.
  std::optional<platform::HeadlessHost> host_;
  platform::ClassRegistry registry_;
  std::shared_ptr<Library> library_;
};

TEST_F(LibraryTest, KindsAreFullClassNames) {
  struct Kind {
    const char* constant;
    const char* name;
  };
  for (const auto& kind : std::vector<Kind>{
           {Library::TAP_TAP, "vendel.tiravo.containers.exercises.tap.TapTap"},
           {Library::BUTTONBAR, "vendel.tiravo.display.buttonbar.TiravoButtonBar"},
           {Library::BORDER, "vendel.tiravo.display.components.misc.Border"},
           {Library::AUDIO_DEPENDENT_CONTAINER, "vendel.tiravo.containers.AudioDependentContainer"},
           {Library::MAZE_NODE, "vendel.tiravo.containers.games.mazegame.Node"},
           {Library::TOY, "vendel.tiravo.containers.games.toysboxgame.Toy"},
           {Library::BUTTON_WITH_SOUND, "vellin.display.components.buttons.ButtonWithSound"},
           {Library::BUTTON_UP, "ButtonUp"},
           {Library::BUTTON_DISABLED, "ButtonDisabled"},
       }) {
    // Compares the characters, as two equal literals need not share an address.
    EXPECT_STREQ(kind.constant, kind.name);
  }
}

TEST_F(LibraryTest, OrdinaryRequestsBuildANewComponentEachTime) {
  auto first = library_->objectRequest(Library::TAP_TAP, false);
  auto second = library_->objectRequest(Library::TAP_TAP, false);
  ASSERT_TRUE(std::dynamic_pointer_cast<TapTap>(first));
  ASSERT_TRUE(std::dynamic_pointer_cast<TapTap>(second));
  EXPECT_NE(first, second);
}

// The ordinary request in between must neither return the kept component nor replace it, so the
// second unique request still gets the first object. A unique request for another name gets its
// own.
TEST_F(LibraryTest, UniqueRequestsShareOneComponentWhichOrdinaryRequestsLeaveInPlace) {
  auto kept = library_->objectRequest(Library::TAP_TAP, true);
  auto fresh = library_->objectRequest(Library::TAP_TAP, false);
  EXPECT_NE(fresh, kept);
  EXPECT_EQ(library_->objectRequest(Library::TAP_TAP, true), kept);
  EXPECT_NE(library_->objectRequest("test.Bar", true), kept) << "kept by name";
}

TEST_F(LibraryTest, AKindWithoutAClassFailsNamingItAndABuiltOneSucceeds) {
  try {
    library_->objectRequest(Library::ROBOTS_GAME, false);
    // Reached only if the request does not throw, and then ends the test.
    FAIL() << "a robots game was made";
  } catch (const platform::UnknownClassError& error) {
    EXPECT_EQ(error.className(), Library::ROBOTS_GAME);
    EXPECT_STREQ(error.what(),
                 "No class named \"vendel.tiravo.containers.games.robotsgame.RobotsGame\" is "
                 "available");
  }
  EXPECT_TRUE(std::dynamic_pointer_cast<Bar>(library_->objectRequest("test.Bar", false)));
}

// Both attempts are unique requests. Had the first kept the drawing before refusing it, the second
// could return it instead of failing with the same message.
TEST_F(LibraryTest, AClassThatIsNoLibraryComponentFailsAndNothingIsKept) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      library_->objectRequest("test.Drawing", true);
      FAIL() << "a drawing was handed out as a component";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "The class \"test.Drawing\" is no library component");
    }
  }
}

TEST_F(LibraryTest, TheLibraryFileHasTheCatalogueAsItsMainObject) {
  // The file's only symbol names the catalogue's class and has one empty frame. `Bar` is not in
  // the file, so the component obtained below has to come from the registry.
  write("course/library.movie",
        R"({"version": 1, "root": "Library", "symbols": {
          "Library": {"class": "vendel.tiravo.library.Library", "frames": [{}]}}})");
  bool loaded = false;
  vellin::LibraryManager::loadLibrary(
      "library.movie", platform::Callback<void()>::function([&loaded] { loaded = true; }));
  // The callback writes to a local variable, so loading is run to its end here, and the assertion
  // stops the test before an unloaded library is asked.
  host_->settle();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(std::dynamic_pointer_cast<Bar>(vellin::LibraryManager::getObject("test.Bar")));
}

}  // namespace
}  // namespace tiravo
