/*
 * Checks how ObjectUtil reads class information and copies objects. Three small classes form the
 * material: one naming an interface, one derived from it naming another, and one with none. The
 * name tests search that chain by part of a name, and the clone tests change one of the two
 * objects and look at the other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/core/CoreMC.h"
#include "toolkit/utils/ObjectUtil.h"

namespace toolkit {
namespace {

class Placeholder : public platform::Classed<Placeholder, CoreMC> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    // The second argument links this class to the information of its base, which is how a search
    // climbs the chain. The object is a function-local static, so the address a derived class
    // stores stays valid.
    static const platform::ClassInfo info("engine.display.Placeholder", &CoreMC::staticClassInfo(),
                                          {"engine.interfaces.IPlaceholder"});
    return info;
  }
};

class ControllerPlaceholder : public platform::Classed<ControllerPlaceholder, Placeholder> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("engine.display.ControllerPlaceholder",
                                          &Placeholder::staticClassInfo(), {"engine.IOther"});
    return info;
  }
};

class Plain : public platform::Classed<Plain, CoreMC> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("engine.display.Plain", &CoreMC::staticClassInfo());
    return info;
  }
};

TEST(ObjectUtil, InterfacesAreMatchedByAnyPartOfTheirFullNamesOwnOrInherited) {
  platform::HeadlessHost host;
  auto controller = platform::Factory::make<ControllerPlaceholder>();
  EXPECT_TRUE(
      ObjectUtil::implementsInterface(*platform::Factory::make<Placeholder>(), "IPlaceholder"));
  EXPECT_TRUE(ObjectUtil::implementsInterface(*controller, "IPlaceholder"));
  // The controller's own list holds only "engine.IOther"; this match comes from the middle of the
  // name its base declares.
  EXPECT_TRUE(ObjectUtil::implementsInterface(*controller, "interfaces.IPlace"));
  EXPECT_FALSE(ObjectUtil::implementsInterface(*controller, "IButton"));
  EXPECT_FALSE(ObjectUtil::implementsInterface(*platform::Factory::make<Plain>(), ""))
      << "a class without interfaces implements nothing";
}

TEST(ObjectUtil, BaseClassesAreMatchedByAnyPartOfTheirFullNames) {
  platform::HeadlessHost host;
  auto controller = platform::Factory::make<ControllerPlaceholder>();
  // Only the base matches here: in the controller's own name "display." is followed by
  // "Controller".
  EXPECT_TRUE(ObjectUtil::extendsClass(*controller, "display.Placeholder"));
  EXPECT_TRUE(ObjectUtil::extendsClass(*controller, "CoreMC"));
  EXPECT_FALSE(ObjectUtil::extendsClass(*controller, "ControllerPlaceholder"))
      << "the class itself is not one of its bases";
}

TEST(ObjectUtil, ACloneIsAFreshObjectOfTheMostDerivedClassWithTheSameArt) {
  platform::HeadlessHost host;
  auto art = platform::TimelineBuilder()
                 .frame()
                 .place(1, "box", [] { return platform::testing::box(0, 0, 4, 4); })
                 .build();
  // The timeline supplies one child and addChild below a second, so a count of 1 in the clone
  // shows that it was rebuilt from the timeline, not copied child by child.
  auto original = platform::Factory::makeWithTimeline<ControllerPlaceholder>(art);
  original->setX(30);
  original->addChild(platform::testing::box(0, 0, 1, 1));

  // The cast gives null if the clone was made as one of the base classes, so the assertion after
  // it must come before any use.
  auto clone = std::dynamic_pointer_cast<ControllerPlaceholder>(ObjectUtil::cloneMC(*original));
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, original);
  EXPECT_EQ(clone->x(), 0);
  EXPECT_EQ(clone->numChildren(), 1) << "the drawn child only, not the one added later";
}

TEST(ObjectUtil, ACloneOfPlainDataSharesNothingWithTheOriginal) {
  nlohmann::json original = {{"letters", {"a", "b"}}, {"count", 2}};
  auto copy = ObjectUtil::cloneObject(original);
  // The change is made in the nested list, because a copy that shared its inner values would show
  // a third letter in the original.
  copy["letters"].push_back("c");
  EXPECT_EQ(original["letters"].size(), 2u);
  EXPECT_EQ(copy["count"], 2);
}

}  // namespace
}  // namespace toolkit
