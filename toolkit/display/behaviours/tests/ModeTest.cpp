/*
 * Checks how a clip and its mode work together: the mode is given its data first, then setMode()
 * keeps it, names the clip as its owner and applies it.
 */
#include <gtest/gtest.h>

#include <any>

#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/behaviours/interfaces/IModable.h"
#include "toolkit/display/behaviours/mode/Mode.h"

namespace toolkit {
namespace {

// A mode that writes its data into its owner's name.
class NamingMode : public Mode {
 public:
  void apply() override {
    // The data must hold a std::string, or any_cast throws std::bad_any_cast; with no owner it is
    // not read.
    if (auto* owner = _owner.get())
      owner->setName(std::any_cast<std::string>(_data));
  }
};

// A clip that takes modes, as the title bar does.
class Bar : public platform::Container, public IModable {
 public:
  void setMode(std::shared_ptr<IModeBehaviour> mode) override {
    mode_ = std::move(mode);
    // Must come before apply(), which would find no owner to restyle.
    mode_->setOwner(this);
    mode_->apply();
  }

 private:
  // Shared, so the caller may keep its own pointer to the mode.
  std::shared_ptr<IModeBehaviour> mode_;
};

TEST(Mode, AModableClipOwnsAndAppliesTheModeItIsGiven) {
  platform::HeadlessHost host;
  auto bar = platform::Factory::make<Bar>();
  auto mode = std::make_shared<NamingMode>();
  mode->setData(std::string("Unit 3"));
  bar->setMode(mode);
  EXPECT_EQ(bar->name(), "Unit 3");
}

TEST(Mode, TheBaseModeChangesNothing) {
  platform::HeadlessHost host;
  auto bar = platform::Factory::make<Bar>();
  bar->setName("before");
  bar->setMode(std::make_shared<Mode>());
  EXPECT_EQ(bar->name(), "before");
}

}  // namespace
}  // namespace toolkit
