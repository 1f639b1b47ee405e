/*
 * Checks SWFLoadManager through the LoadEvents it sends. open() subscribes to four event types and
 * records each type in answers_ and each movie in delivered_; a test then makes requests and
 * settles the host to let a pending load finish. With the OS prop set to iOS, a movie that was
 * loaded and shown is given back as the same object, while otherwise a repeated request reads the
 * file again.
 */
#include "vellin/utils/SWFLoadManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "vellin/consts/CommonProps.h"
#include "vellin/events/LoadEvent.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {
namespace {

// The load manager's answers, as "type path" ("type" alone for one without a movie); the
// movies delivered are kept, as the navigation keeps the one it shows.
class SWFLoadManagerTest : public testing::ContentMovieTest {
 protected:
  static constexpr const char* kUnit = "externalSWF/{Unit 3}/root.movie";

  void SetUp() override {
    ContentMovieTest::SetUp();
    writeMovie("{Unit 3}", testing::contentMovie(1));
  }

  // Kept out of SetUp() so that a test can set the OS prop before the manager exists.
  void open() {
    manager_ = std::make_shared<SWFLoadManager>();
    for (const char* type :
         {LoadEvent::IS_LOADING, LoadEvent::IS_LOADED, LoadEvent::COMPLETE, LoadEvent::FAILED}) {
      manager_->addEventListener(type, platform::Listener::function([this](platform::Event& e) {
                                   // The cast relies on these four types being sent as LoadEvent.
                                   // swf() is null for an answer without a movie, so delivered_
                                   // can be shorter than answers_.
                                   auto movie = static_cast<LoadEvent&>(e).swf();
                                   answers_.push_back(e.type());
                                   if (movie)
                                     delivered_.push_back(movie);
                                 }));
    }
  }

  // Shows the movie last delivered, as the master container would, so that it learns its path.
  void show() {
    // Needs at least one delivered movie, since back() on an empty vector is undefined.
    stage().addChild(std::dynamic_pointer_cast<platform::DisplayObject>(delivered_.back()));
  }

  std::shared_ptr<SWFLoadManager> manager_;
  std::vector<std::string> answers_;
  std::vector<std::shared_ptr<IExternalSWF>> delivered_;
};

TEST_F(SWFLoadManagerTest, ALoadAnswersInALaterTurnAndDropsRequestsMeanwhile) {
  open();
  manager_->swfRequest(kUnit);
  EXPECT_TRUE(manager_->loading());
  // Answered with isLoading but not queued: once the host settles there is a single complete, for
  // kUnit.
  manager_->swfRequest("externalSWF/root.movie");
  EXPECT_EQ(answers_, (std::vector<std::string>{"isLoading", "isLoading"}));
  host_->settle();
  EXPECT_EQ(answers_, (std::vector<std::string>{"isLoading", "isLoading", "complete"}));
  EXPECT_FALSE(manager_->loading());
  ASSERT_EQ(delivered_.size(), 1u);
  auto* movie = dynamic_cast<ExternalSWF*>(delivered_[0].get());
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->loaderURL(), "app:/externalSWF/%7BUnit%203%7D/root.movie");
}

TEST_F(SWFLoadManagerTest, ElsewhereEveryRequestReadsTheFileAgain) {
  open();
  manager_->swfRequest(kUnit);
  host_->settle();
  show();
  manager_->swfRequest(kUnit);
  host_->settle();
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_NE(delivered_[0], delivered_[1]);
}

TEST_F(SWFLoadManagerTest, OnIOSAKeptMovieIsGivenBackByItsPathAtOnce) {
  AppPropsManager::setProp(CommonProps::OS, "iOS");
  open();
  manager_->swfRequest(kUnit);
  host_->settle();
  show();
  // With the file gone a second read would fail, so isLoaded can only come from the kept movie.
  std::filesystem::remove(root_ / "externalSWF/{Unit 3}/root.movie");
  answers_.clear();
  manager_->swfRequest(kUnit);
  EXPECT_EQ(answers_, std::vector<std::string>{"isLoaded"}) << "within the request";
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_EQ(delivered_[0], delivered_[1]);
}

TEST_F(SWFLoadManagerTest, AMovieThatFailsIsLoggedWithItsPathAndNotKept) {
  AppPropsManager::setProp(CommonProps::OS, "iOS");
  open();
  ::testing::internal::CaptureStderr();
  manager_->swfRequest("externalSWF/{Unit 9}/root.movie");
  host_->settle();
  const auto log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("The movie externalSWF/{Unit 9}/root.movie could not be loaded"),
            std::string::npos)
      << log;
  EXPECT_EQ(answers_, (std::vector<std::string>{"isLoading", "failed"}));
  EXPECT_FALSE(manager_->loading());

  // The file appears only now, so the path that failed before can succeed; a remembered failure
  // would answer without reading it.
  writeMovie("{Unit 9}", testing::contentMovie(1));
  manager_->swfRequest("externalSWF/{Unit 9}/root.movie");
  host_->settle();
  EXPECT_EQ(answers_.back(), "complete") << "read again, since the failure was not kept";
}

}  // namespace
}  // namespace vellin
