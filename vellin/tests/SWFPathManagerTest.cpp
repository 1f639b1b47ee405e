/*
 * Checks how SWFPathManager derives the parent and the neighbouring movies from a movie's address.
 * The fixture writes a course tree, and start() runs init() and notes whether the callback came at
 * once. A numbered folder has its neighbours looked up on the disk, so those answers arrive in
 * later host turns, previous before next, and the callback follows both; the unnumbered addresses
 * in the table finish inside init(). The table covers plain and percent-encoded addresses, and the
 * remaining tests cover turn order, other kinds of address and a manager destroyed early.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/tests/CourseFolderTest.h"
#include "platform/host/HeadlessHost.h"
#include "vellin/tests/EngineTestSheet.h"
#include "vellin/utils/SWFPathManager.h"

namespace vellin {
namespace {

// The course's folder tree, with the sections and numbered folders the table below walks.
class SWFPathManagerTest : public platform::CourseFolderTest {
 protected:
  void SetUp() override {
    CourseFolderTest::SetUp();
    // {Unit 5} gets no root.movie of its own, yet the table expects it as a parent: the parent is
    // worked out from the address alone. The ends of a run matter too: {Unit 3} has no Activity 0
    // and no Activity 5.
    for (const char* folder :
         {"", "/{Unit 3}", "/{Unit 3}/Activity 1", "/{Unit 3}/Activity 2", "/{Unit 3}/Activity 3",
          "/{Unit 3}/Activity 4", "/{Let's Write}", "/{Let's Write}/Letter 6",
          "/{Let's Write}/Letter 7", "/{Let's Write}/Letter 8", "/{Review 2}",
          "/{Unit 5}/Activity 8", "/{Unit 5}/Activity 9", "/{Unit 5}/Activity 10",
          "/{Unit 5}/Activity 11", "/{Unit 5}/Activity 12", "/{Unit 5}/Activity 13"}) {
      write(std::string("course/externalSWF") + folder + "/root.movie", "{}");
    }
    // Built here rather than with the fixture, after the base SetUp() has run and the tree is
    // written.
    host_.emplace(root_);
    testing::EngineTestSheet::install();
  }

  // Starts a manager on the address; `calledInside` says whether it called back within init.
  void start(const std::string& url, bool& calledInside) {
    manager_.init(url, platform::Callback<void()>::function([this] { ++callbacks_; }));
    // Holds only for the first start() of a test, while callbacks_ begins at 0.
    calledInside = callbacks_ == 1;
  }

  std::optional<platform::HeadlessHost> host_;
  // Declared after host_, so it is destroyed while the host still exists.
  SWFPathManager manager_;
  int callbacks_ = 0;
};

struct PathCase {
  const char* plain;    // the movie's folders below the content folder
  const char* encoded;  // the same, percent-encoded
  int index;            // the movie's number among its siblings; 0 reads no file
  const char* parent;
  const char* previous;
  const char* next;
};

// GoogleTest finds this by argument-dependent lookup and prints the path for a failing row instead
// of raw bytes.
void PrintTo(const PathCase& row, std::ostream* out) {
  *out << "externalSWF/" << row.plain;
}

// Activity 9 is followed by 10, and Activity 12 lies between 11 and 13, so the number must be read
// and written as a whole, not as one digit. {Unit 3} and {Review 2} hold their number inside the
// braces and get no siblings.
const std::vector<PathCase> kCourseTree = {
    {"", "", 0, "", "", ""},
    {"{Unit 3}/", "%7BUnit%203%7D/", 0, "externalSWF/root.movie", "", ""},
    {"{Unit 3}/Activity 3/", "%7BUnit%203%7D/Activity%203/", 3, "externalSWF/{Unit 3}/root.movie",
     "externalSWF/{Unit 3}/Activity 2/root.movie", "externalSWF/{Unit 3}/Activity 4/root.movie"},
    {"{Unit 3}/Activity 1/", "%7BUnit%203%7D/Activity%201/", 1, "externalSWF/{Unit 3}/root.movie",
     "", "externalSWF/{Unit 3}/Activity 2/root.movie"},
    {"{Unit 3}/Activity 4/", "%7BUnit%203%7D/Activity%204/", 4, "externalSWF/{Unit 3}/root.movie",
     "externalSWF/{Unit 3}/Activity 3/root.movie", ""},
    {"{Let's Write}/Letter 7/", "%7BLet's%20Write%7D/Letter%207/", 7,
     "externalSWF/{Let's Write}/root.movie", "externalSWF/{Let's Write}/Letter 6/root.movie",
     "externalSWF/{Let's Write}/Letter 8/root.movie"},
    {"{Review 2}/", "%7BReview%202%7D/", 0, "externalSWF/root.movie", "", ""},
    {"{Unit 5}/Activity 9/", "%7BUnit%205%7D/Activity%209/", 9, "externalSWF/{Unit 5}/root.movie",
     "externalSWF/{Unit 5}/Activity 8/root.movie", "externalSWF/{Unit 5}/Activity 10/root.movie"},
    {"{Unit 5}/Activity 12/", "%7BUnit%205%7D/Activity%2012/", 12,
     "externalSWF/{Unit 5}/root.movie", "externalSWF/{Unit 5}/Activity 11/root.movie",
     "externalSWF/{Unit 5}/Activity 13/root.movie"},
};

class SWFPathManagerTable : public SWFPathManagerTest,
                            public ::testing::WithParamInterface<std::tuple<PathCase, bool>> {};

TEST_P(SWFPathManagerTable, FindsParentAndSiblingsFromTheAddress) {
  const auto& [row, encoded] = GetParam();
  const std::string url =
      std::string("app:/externalSWF/") + (encoded ? row.encoded : row.plain) + "root.movie";
  // The expected path is the decoded form for both kinds of address.
  const std::string path = std::string("externalSWF/") + row.plain + "root.movie";
  bool calledInside = false;
  start(url, calledInside);
  EXPECT_EQ(calledInside, row.index == 0) << "only a numbered folder waits for its probes";
  host_->settle();
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(manager_.path(), path);
  EXPECT_EQ(manager_.pathToRoot(), "");
  EXPECT_EQ(manager_.pathToParent(), row.parent);
  EXPECT_EQ(manager_.pathToPrevious(), row.previous);
  EXPECT_EQ(manager_.pathToNext(), row.next);
  EXPECT_EQ(manager_.isFirst(), std::string(row.previous).empty());
  EXPECT_EQ(manager_.isLast(), std::string(row.next).empty());
}

// "Unit3_Activity3_Encoded": the row's folders in letters and digits, and the address form.
std::string rowName(const ::testing::TestParamInfo<std::tuple<PathCase, bool>>& info) {
  // GoogleTest needs unique names without spaces or punctuation, so braces, spaces and the
  // apostrophe are left out: {Let's Write}/Letter 7/ becomes LetsWrite_Letter7_.
  std::string name;
  for (const char* c = std::get<0>(info.param).plain; *c; ++c) {
    // isalnum is undefined for most negative values, which a plain char may hold.
    if (std::isalnum(static_cast<unsigned char>(*c)))
      name += *c;
    else if (*c == '/')
      name += '_';
  }
  return (name.empty() ? "Home_" : name) + (std::get<1>(info.param) ? "Encoded" : "Plain");
}

// Nine rows in two address forms give 18 tests.
INSTANTIATE_TEST_SUITE_P(CourseTree, SWFPathManagerTable,
                         ::testing::Combine(::testing::ValuesIn(kCourseTree), ::testing::Bool()),
                         rowName);

TEST_F(SWFPathManagerTest, ProbesThePreviousSiblingFirstAndTheNextOnlyAfterItsAnswer) {
  // Activity 4 has a previous sibling and no next one.
  bool calledInside = true;
  start("app:/externalSWF/%7BUnit%203%7D/Activity%204/root.movie", calledInside);
  EXPECT_FALSE(calledInside);
  auto& tasks = host_->runtime().tasks();

  // One turn answers one probe. Activity 3 exists, so the previous path is set while the callback
  // still waits.
  tasks.runTurn();
  EXPECT_EQ(manager_.pathToPrevious(), "externalSWF/{Unit 3}/Activity 3/root.movie");
  EXPECT_FALSE(manager_.isLast()) << "the next probe has not answered yet";
  EXPECT_EQ(callbacks_, 0);

  tasks.runTurn();
  EXPECT_TRUE(manager_.isLast());
  EXPECT_EQ(callbacks_, 1);
  EXPECT_FALSE(tasks.hasPending()) << "two probes and no more";
}

TEST_F(SWFPathManagerTest, AMovieOpenedFromTheDiskKeepsItsRootInTheParentOnly) {
  const std::string root = "file://" + root_.string() + "/";
  bool calledInside = true;
  start(root + "externalSWF/%7BUnit%203%7D/Activity%203/root.movie", calledInside);
  host_->settle();
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(manager_.pathToRoot(), root);
  EXPECT_EQ(manager_.path(), "externalSWF/{Unit 3}/Activity 3/root.movie");
  EXPECT_EQ(manager_.pathToParent(), root + "externalSWF/{Unit 3}/root.movie");
  EXPECT_EQ(manager_.pathToPrevious(), "externalSWF/{Unit 3}/Activity 2/root.movie");
  EXPECT_EQ(manager_.pathToNext(), "externalSWF/{Unit 3}/Activity 4/root.movie");
}

TEST_F(SWFPathManagerTest, AnAddressWithoutTheContentFolderHasNoParent) {
  // Only Activity 2 is written here; Activity 3, the movie in the address, need not exist for its
  // sibling to be found.
  write("course/Activity 2/root.movie", "{}");
  bool calledInside = true;
  start("app:/Activity%203/root.movie", calledInside);
  host_->settle();
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(manager_.pathToParent(), "");
  EXPECT_FALSE(manager_.isFirst()) << "the sibling folder is still probed";
}

TEST_F(SWFPathManagerTest, AManagerGoneBeforeItsProbesAnswerHearsNothing) {
  {
    // Leaves scope with its first probe pending. Settling the host afterwards gives that probe its
    // chance to answer, and it must not reach the destroyed manager's callback.
    SWFPathManager doomed;
    doomed.init("app:/externalSWF/%7BUnit%203%7D/Activity%203/root.movie",
                platform::Callback<void()>::function([this] { ++callbacks_; }));
  }
  host_->settle();
  EXPECT_EQ(callbacks_, 0);
}

}  // namespace
}  // namespace vellin
