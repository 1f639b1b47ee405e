#pragma once

#include <memory>
#include <vector>

#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"
#include "toolkit/display/components/buttons/CoreButton.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/display/screens/QuitScreen.h"
#include "vellin/interfaces/IMainApplication.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin::testing {

// The running application as the screens reach it through the "main" prop: it counts quits.
class TestApplication : public platform::Classed<TestApplication, toolkit::CoreMC>,
                        public IMainApplication {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Application", &toolkit::CoreMC::staticClassInfo(),
                                          {"vellin.interfaces.IMainApplication"});
    return info;
  }
  void quit() override { ++quits; }
  void cacheObjectAsBmpMatrix(platform::DisplayObject&) override {}

  int quits = 0;
};

class PlainButton : public platform::Classed<PlainButton, toolkit::CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.PlainButton",
                                          &toolkit::CoreButton::staticClassInfo());
    return info;
  }
};

// A button's three frames: a 100 by 100 box.
inline std::shared_ptr<const platform::Timeline> buttonArt() {
  return platform::TimelineBuilder()
      .frame()
      .place(1, "face", [] { return platform::testing::box(0, 0, 100, 100); })
      .repeatFrame(2)
      .build();
}

// A button of the class placed at (x, y) in its symbol.
template <class Button>
void placeButton(platform::TimelineBuilder& builder, int depth, platform::Point at) {
  platform::PlacementLook look;
  look.matrix = platform::Matrix::translation(at.x, at.y);
  builder.place(
      depth, "button", [] { return platform::Factory::makeWithTimeline<Button>(buttonArt()); }, {},
      look);
}

// The course's kind of quit screen: yes and no side by side, fading in and out over 0.8 s.
class TestQuitScreen : public platform::Classed<TestQuitScreen, QuitScreen> {
 public:
  static constexpr const char* kClass = "test.QuitScreen";
  static constexpr platform::Point kYes{350, 450};
  static constexpr platform::Point kNo{650, 450};

  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info(kClass, &QuitScreen::staticClassInfo());
    return info;
  }
  TestQuitScreen() { animation = std::make_shared<toolkit::AnimationFade>(*this); }

  static std::shared_ptr<const platform::Timeline> art() {
    platform::TimelineBuilder builder;
    builder.frame();
    placeButton<PlainButton>(builder, 1, {kYes.x - 50, kYes.y - 50});
    placeButton<PlainButton>(builder, 2, {kNo.x - 50, kNo.y - 50});
    return builder.build();
  }
};

// Adds to a test fixture with a host and a class registry the running application on the
// stage, holding one page beneath where screens go, and the quit screen's class.
template <class Fixture>
class ScreenTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    this->registry_.template registerClass<TestQuitScreen>(TestQuitScreen::kClass);
    this->registry_.linkTimeline(TestQuitScreen::kClass, TestQuitScreen::art());
    app_ = platform::Factory::make<TestApplication>();
    app_->addChild(platform::testing::boxed(1024, 768));
    this->stage().addChild(app_);
    AppPropsManager::setProp(CommonProps::MAIN, app_);
  }

  // The quit screens the application shows, bottom first.
  std::vector<std::shared_ptr<TestQuitScreen>> screens() const {
    std::vector<std::shared_ptr<TestQuitScreen>> shown;
    return app_->collectChildrenToVector(shown);
  }
  void click(platform::Point at) {
    this->host_->pointerDown(at);
    this->host_->pointerUp(at);
    this->host_->settle();
  }
  void advance(double ms) { this->host_->advanceBy(ms); }

  std::shared_ptr<TestApplication> app_;
};

}  // namespace vellin::testing
