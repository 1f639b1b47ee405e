#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "vellin/consts/CommonProps.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {
namespace {

// The managers keep what they hold for the host that runs: a host that ends takes it all with
// it, and the next host starts as the first did.
class HostOwnedStateTest : public testing::LibraryTest {
 protected:
  // Ends the host and starts another on the same course folder and classes.
  void replaceHost() {
    host_.reset();
    host_.emplace(root_);
    host_->runtime().setClasses(&registry_);
  }
};

TEST_F(HostOwnedStateTest, EndingTheHostEndsWhatEveryManagerHeldAndTheNextStartsAfresh) {
  loadLibrary();
  auto widget =
      std::dynamic_pointer_cast<testing::Widget>(LibraryManager::getObject(testing::kWidget));
  ASSERT_TRUE(widget);
  widget->label = "first";
  stage().addChild(widget);
  RefreshManager::refreshRequest();
  ASSERT_EQ(testing::journal(), (std::vector<std::string>{"stage first", "refresh first"}));
  AudioManager::loadSound("a.mp3", false, false);
  std::weak_ptr<SoundObject> sound = AudioManager::getSound("a.mp3");
  ASSERT_FALSE(sound.expired());
  std::weak_ptr<testing::Widget> shown = widget;
  widget.reset();

  replaceHost();
  EXPECT_TRUE(shown.expired()) << "no manager keeps the ended host's tree alive";
  EXPECT_TRUE(sound.expired()) << "the sounds went with their host";
  EXPECT_THROW(AppPropsManager::getProp(CommonProps::WIDTH), std::logic_error)
      << "the sheet went with its host";

  testing::EngineTestSheet::install();
  EXPECT_EQ(AudioManager::getSound("a.mp3"), nullptr);
  RefreshManager::refreshRequest();
  EXPECT_TRUE(testing::journal().empty()) << "nothing of the ended host is refreshed";
  int calls = 0;
  LibraryManager::loadLibrary("library.movie",
                              platform::Callback<void()>::function([&calls] { ++calls; }));
  host_->settle();
  EXPECT_EQ(calls, 1) << "the new host loads the library anew";
  EXPECT_TRUE(LibraryManager::getObject(testing::kWidget));
}

}  // namespace
}  // namespace vellin
