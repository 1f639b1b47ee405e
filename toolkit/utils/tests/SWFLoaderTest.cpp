/*
 * Checks that SWFLoader loads movies from a temporary course folder and reports each outcome
 * through a callback. A test calls loadSWF, which only starts the work, then lets the host settle
 * so that the later turns run, and finally reads the answers noted by the recorder. What the
 * loader holds and what the class registry learned are examined after that.
 */
#include "toolkit/utils/SWFLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/files/AddressResolver.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/host/HeadlessHost.h"
#include "platform/movie/ClassRegistry.h"

namespace toolkit {
namespace {

// A movie whose root is empty and whose symbol "Button" is linked to the class "test.Button".
constexpr const char* kMovie = R"({"version": 1, "root": "Main", "symbols": {
  "Main": {"frames": [{}]},
  "Button": {"class": "test.Button", "frames": [{}]}}})";

// A course folder with a movie at "library.movie", a headless host on it that knows the class
// "test.Button", and a movie loader for the folder.
class SWFLoaderTest : public platform::CourseFolderTest {
 protected:
  // The order matters: the base class prepares the folder behind root_, the host and resolver are
  // made from root_, and the movie loader takes both the resolver and the host's files.
  void SetUp() override {
    CourseFolderTest::SetUp();
    write("course/library.movie", kMovie);
    host.emplace(root_);
    registry.registerClass<platform::Clip>("test.Button");
    host->runtime().setClasses(&registry);
    resolver.emplace(platform::CourseRoot(root_));
    movies.emplace(*resolver, host->files());
  }

  // The callback keeps a pointer to the fixture, so it may run only while the test is alive. Each
  // call adds one entry, which lets a test see a missing or doubled answer.
  std::function<void(bool)> recorder() {
    return [this](bool success) { answers.push_back(success); };
  }

  // These members are optional because they can be built only in SetUp, once the folder exists.
  // Destruction runs backwards, so the movie loader goes before the resolver and host it was made
  // from.
  std::optional<platform::HeadlessHost> host;
  platform::ClassRegistry registry;
  std::optional<platform::AddressResolver> resolver;
  std::optional<platform::MovieLoader> movies;
  std::vector<bool> answers;
};

TEST_F(SWFLoaderTest, AMovieLoadsInALaterTurnAndIsHeldByTheLoader) {
  SWFLoader loader(*movies);
  loader.loadSWF("library.movie", recorder());
  // Still empty here: the answer must not arrive inside loadSWF.
  EXPECT_TRUE(answers.empty());
  host->settle();
  EXPECT_EQ(answers, std::vector<bool>{true});
  ASSERT_TRUE(loader.content());
  EXPECT_TRUE(loader.content()->isMovieRoot());
  EXPECT_TRUE(loader.movie()->hasSymbol("Button"));
  EXPECT_TRUE(loader.error().empty());
  EXPECT_EQ(registry.linkedTimeline("test.Button"), nullptr)
      << "a movie of its own domain gives the program no classes";

  // This second holder keeps the movie's root alive when the loader lets go of it below.
  auto main = loader.content();
  loader.unload();
  EXPECT_EQ(loader.content(), nullptr);
  EXPECT_EQ(loader.movie(), nullptr);
  EXPECT_TRUE(main->isMovieRoot()) << "what the caller holds stays";
}

TEST_F(SWFLoaderTest, IntoTheProgramsDomainTheMoviesLinkedClassesGetItsDrawing) {
  SWFLoader loader(*movies);
  loader.loadSWF("library.movie", recorder(), /*inCurrentDomain=*/true);
  host->settle();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_NE(registry.linkedTimeline("test.Button"), nullptr);
}

TEST_F(SWFLoaderTest, AFileThatCannotBeReadOrIsNoMovieAnswersFalseNamingIt) {
  write("course/broken.movie", "{not a movie");
  for (const char* path : {"missing.movie", "broken.movie"}) {
    // Both rounds share the fixture's list, so the first answer must go before the second load.
    answers.clear();
    SWFLoader loader(*movies);
    loader.loadSWF(path, recorder());
    host->settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(loader.content(), nullptr);
    EXPECT_NE(loader.error().find(path), std::string::npos) << loader.error();
  }
}

TEST_F(SWFLoaderTest, AfterReleaseOrOnceTheLoaderIsGoneTheAnswerIsDropped) {
  SWFLoader released(*movies);
  released.loadSWF("library.movie", recorder());
  released.release();
  {
    // This loader is destroyed at the closing brace with its load pending; settle then runs what
    // is left, which must neither answer nor touch the loader.
    SWFLoader gone(*movies);
    gone.loadSWF("library.movie", recorder());
  }
  host->settle();
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(released.content(), nullptr);
}

}  // namespace
}  // namespace toolkit
