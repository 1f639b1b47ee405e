/*
 * Checks the component base class on widgets made straight from the factory, with no placeholder
 * or movie involved. The tests move a widget on and off the stage, send refresh requests and read
 * the journal, or set application props and see what the component then does. The host member is
 * constructed before SetUp runs, so the journal, which is kept per host, is available there.
 */
#include <gtest/gtest.h>

#include "platform/display/Factory.h"
#include "platform/host/HeadlessHost.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/interfaces/IMainApplication.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {
namespace {

using platform::Factory;
using testing::journal;
using testing::Widget;

// A widget that asks for bitmap caching when told to.
class CachedWidget : public platform::Classed<CachedWidget, Widget> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.CachedWidget", &Widget::staticClassInfo());
    return info;
  }
  using ComponentWithPH::cacheAsBmpMatrix;
};

// The running application as the props hold it; it notes what it is asked to cache.
class Application : public platform::Classed<Application, platform::Clip>, public IMainApplication {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Application", &platform::Clip::staticClassInfo());
    return info;
  }
  void quit() override {}
  void cacheObjectAsBmpMatrix(platform::DisplayObject& object) override {
    // Only the address is noted: the list owns nothing and serves to check identity.
    cached.push_back(&object);
  }

  std::vector<platform::DisplayObject*> cached;
};

class ComponentWithPHTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::EngineTestSheet::install();
    journal().clear();
  }

  platform::HeadlessHost host_;
};

TEST_F(ComponentWithPHTest, IsRefreshedFromItsFirstArrivalOnTheStageUntilItsDestroy) {
  auto widget = Factory::make<Widget>();
  widget->label = "w";
  RefreshManager::refreshRequest();
  EXPECT_TRUE(journal().empty()) << "not listed before it reaches the stage";

  host_.stage().addChild(widget);
  host_.stage().removeChild(*widget);
  // The widget is off the stage here, yet this request gives the first "refresh w". The second
  // arrival adds no further "stage w", and a double listing would show as a fourth entry.
  RefreshManager::refreshRequest();
  host_.stage().addChild(widget);
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), (std::vector<std::string>{"stage w", "refresh w", "refresh w"}))
      << "listed once, and still listed off the stage";

  // A refresh written by the next request would stand after "destroy w", so checking the last
  // entry is enough.
  widget->destroy();
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal().back(), "destroy w");
}

TEST_F(ComponentWithPHTest, AsksTheApplicationForBitmapCachingOnTouchScreensOnly) {
  auto application = Factory::make<Application>();
  AppPropsManager::setProp(CommonProps::MAIN, application);
  auto widget = Factory::make<CachedWidget>();
  // The application is already in the props, so the list stays empty because the touch screen prop
  // has not been set.
  widget->cacheAsBmpMatrix();
  EXPECT_TRUE(application->cached.empty());

  AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, true);
  widget->cacheAsBmpMatrix();
  EXPECT_EQ(application->cached, (std::vector<platform::DisplayObject*>{widget.get()}));
}

TEST_F(ComponentWithPHTest, PropsOfTheWrongTypeAreRefusedByTheProperty) {
  auto widget = Factory::make<Widget>();
  // `count` goes through Widget's setter and `alpha` through an inherited property. Called
  // directly like this, the error reaches the caller; during a placeholder's setup it is reported
  // and the component still takes its place.
  EXPECT_THROW(widget->initWithParams({{"count", "three"}}), nlohmann::json::type_error);
  EXPECT_THROW(widget->initWithParams({{"alpha", "half"}}), nlohmann::json::type_error);
}

}  // namespace
}  // namespace vellin
