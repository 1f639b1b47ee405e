/*
 * Checks how a movie started straight from the disk finds its course root and reaches the stage.
 * courseRootOfMovie is tested on bare paths, while runMovieByItself needs the fixture's host:
 * run() starts the movie, checks that nothing is shown yet, then settles the host and returns the
 * reported error. An empty string from run() therefore means that no error text was reported.
 */
#include "vellin/swf/RunMovieByItself.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vellin/tests/ContentMovieFixture.h"

namespace vellin {
namespace {

TEST(RunMovieByItself, TheCourseRootIsTheFolderAboveTheMoviesContentFolder) {
  struct Case {
    const char* movie;
    std::optional<std::filesystem::path> root;
  };
  // The last content folder in the path decides: with two externalSWF folders the root is
  // /srv/externalSWF/copy, not /srv. A path without one gives nullopt.
  for (const auto& c : {
           Case{"/home/ann/course/externalSWF/{Unit 3}/Activity 2/root.movie", "/home/ann/course"},
           Case{"/home/ann/course/externalSWF/root.movie", "/home/ann/course"},
           Case{"/srv/externalSWF/copy/externalSWF/{Unit 1}/root.movie", "/srv/externalSWF/copy"},
           Case{"/home/ann/Downloads/root.movie", std::nullopt},
       }) {
    EXPECT_EQ(courseRootOfMovie(c.movie, "externalSWF"), c.root) << c.movie;
  }
  EXPECT_EQ(courseRootOfMovie("externalSWF/root.movie", "externalSWF"),
            std::filesystem::current_path())
      << "a relative path is taken from the current folder";
}

class RunMovieByItselfTest : public testing::ContentMovieTest {
 protected:
  // Starts the movie at `relative` below the course root and lets the host run.
  std::string run(const std::string& relative) {
    // The callback holds a reference to this string, so the host has to settle before run()
    // returns.
    std::string failure;
    runMovieByItself(stage(), root_, root_ / relative,
                     [&failure](const std::string& error) { failure = error; });
    EXPECT_EQ(stage().numChildren(), 0) << "the movie comes in a later turn";
    host_->settle();
    return failure;
  }
};

TEST_F(RunMovieByItselfTest, TheMovieBecomesTheStagesMainObjectWithItsAddressOnTheDisk) {
  writeMovie("{Unit 3}/Activity 1", testing::contentMovie(1));
  EXPECT_EQ(run("externalSWF/{Unit 3}/Activity 1/root.movie"), "");
  ASSERT_EQ(stage().numChildren(), 1);
  auto movie = std::dynamic_pointer_cast<testing::TestSWF>(stage().childAt(0));
  ASSERT_TRUE(movie);
  // Braces and spaces are percent-encoded: {Unit 3} becomes %7BUnit%203%7D.
  EXPECT_EQ(movie->loaderURL(),
            "file://" + root_.string() + "/externalSWF/%7BUnit%203%7D/Activity%201/root.movie");
  EXPECT_TRUE(movie->runsByItself());
  EXPECT_EQ(movie->activations, 1) << "with the library read from the course root";
  EXPECT_TRUE(movie->ownBar());
  // GoogleTest evaluates the message only on failure, so front() is not reached on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();

  movie->quit();
  EXPECT_TRUE(host_->services().quitRequested());
}

TEST_F(RunMovieByItselfTest, AFileThatCannotBeLoadedIsReportedAndShowsNothing) {
  const auto failure = run("externalSWF/{Unit 9}/root.movie");
  EXPECT_NE(failure.find("{Unit 9}"), std::string::npos) << failure;
  EXPECT_EQ(stage().numChildren(), 0);
}

}  // namespace
}  // namespace vellin
