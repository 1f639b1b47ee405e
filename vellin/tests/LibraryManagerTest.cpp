/*
 * Drives library loads on a running host and judges each by three traces: a counter raised by the
 * load's callback, the objects the library hands out afterwards, and the messages gathered in
 * errors_. A load finishes while the host settles, so the counter is read only after that, or
 * before it to show that nothing ran early.
 */
#include <gtest/gtest.h>

#include "vellin/tests/PlaceholderTestSupport.h"

namespace vellin {
namespace {

using testing::Widget;

class LibraryManagerTest : public testing::LibraryTest {
 protected:
  // The callback holds a reference, so the int must outlive every settle() that may still run it.
  platform::Callback<void()> counter(int& calls) {
    return platform::Callback<void()>::function([&calls] { ++calls; });
  }
};

TEST_F(LibraryManagerTest, TheLibraryArrivesInALaterTurnAndItsClassesAreMadeWithTheirDrawing) {
  int calls = 0;
  LibraryManager::loadLibrary("library.movie", counter(calls));
  EXPECT_EQ(calls, 0) << "called back inside loadLibrary";
  host_->settle();
  EXPECT_EQ(calls, 1);

  auto widget = std::dynamic_pointer_cast<Widget>(LibraryManager::getObject(testing::kWidget));
  ASSERT_TRUE(widget);
  EXPECT_DOUBLE_EQ(widget->width(), 50) << "the library file's drawing of the class";
  EXPECT_TRUE(errors_.empty());
}

TEST_F(LibraryManagerTest, RequestsGoToTheCatalogueAsOrdinaryOnesUnlessSaidOtherwise) {
  loadLibrary();
  LibraryManager::getObject(testing::kWidget);
  LibraryManager::getObject(testing::kPanel, true);
  EXPECT_EQ(testing::catalogueRequests(),
            (std::vector<std::string>{"test.Widget", "test.Panel unique"}));
}

TEST_F(LibraryManagerTest, ASecondLoadAfterASuccessfulOneDoesNothing) {
  loadLibrary();
  int calls = 0;
  LibraryManager::loadLibrary("another.movie", counter(calls));
  host_->settle();
  EXPECT_EQ(calls, 0);
  // The streamed text is evaluated only when the check fails, so front() is not reached while the
  // list is empty.
  EXPECT_TRUE(errors_.empty()) << "nothing was read: " << errors_.front();
}

TEST_F(LibraryManagerTest, AFileThatCannotBeLoadedRaisesLibraryNotLoaded) {
  write("course/broken.movie", "{\"version\": 1}");
  for (const char* path : {"missing.movie", "broken.movie"}) {
    int calls = 0;
    // Cleared for each path, so that the one message expected below comes from this load alone.
    errors_.clear();
    LibraryManager::loadLibrary(path, counter(calls));
    host_->settle();
    EXPECT_EQ(calls, 0) << path;
    EXPECT_EQ(errors_, (std::vector<std::string>{"Library not loaded"})) << path;
  }
}

}  // namespace
}  // namespace vellin
