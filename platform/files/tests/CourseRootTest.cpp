/*
 * Checks that a root is held under one spelling however its folder was written, and that the
 * program's own folder can be found.
 */
#include <gtest/gtest.h>

#include "platform/files/CourseRoot.h"
#include "platform/files/tests/CourseFolderTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using CourseRootFolder = CourseFolderTest;

TEST_F(CourseRootFolder, DotsDoubledSlashesAndATrailingSlashAreNormalisedAway) {
  fs::create_directories(root_ / "a");
  auto spelled = root_.string() + "/a/./b/..//";
  EXPECT_EQ(CourseRoot(spelled).path(), root_ / "a");
}

TEST_F(CourseRootFolder, ARelativeFolderIsTakenFromTheCurrentFolder) {
  auto previous = fs::current_path();
  fs::current_path(root_);
  CourseRoot root("sub/../course2");
  // The current folder belongs to the whole process, so it goes back before the check; the root
  // became absolute when it was constructed.
  fs::current_path(previous);
  EXPECT_EQ(root.path(), root_ / "course2");
}

TEST_F(CourseRootFolder, AFolderReachedThroughALinkIsHeldAsItsRealPath) {
  fs::create_directory_symlink(root_, scratch_ / "link");
  EXPECT_EQ(CourseRoot(scratch_ / "link").path(), root_);
}

TEST(CourseRoot, FromExecutableIsTheFolderHoldingThisTestProgram) {
  auto root = CourseRoot::fromExecutable();
  ASSERT_TRUE(root.has_value());
  EXPECT_TRUE(root->path().is_absolute());
  // This is the test executable's file name, so the two must change together.
  EXPECT_TRUE(fs::is_regular_file(root->path() / "platform_files_tests")) << root->path();
}

}  // namespace
}  // namespace platform
