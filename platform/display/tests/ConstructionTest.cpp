/*
 * Checks what an object can rely on while it is being made, using a base clip that accepts one
 * listener per event type and a class derived from it. The constructors record what they see in
 * public counters, which the tests read afterwards. Together the tests cover authored children,
 * listener order, creation on the stage, the abstract check, class metadata and listeners whose
 * owner is gone.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "platform/display/Classed.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

// A base clip that keeps one listener per event type, the first one registered, and holds
// the added-to-stage slot for its own stage hook, as the course's base clip does.
class SingleListenerClip : public Classed<SingleListenerClip, Clip> {
 public:
  static const ClassInfo& staticClassInfo() {
    static const ClassInfo info("test.SingleListenerClip", &Clip::staticClassInfo(), {"IThing"},
                                /*isAbstract=*/true);
    return info;
  }
  SingleListenerClip() {
    addEventListener(Event::ADDED_TO_STAGE, Listener::bind(this, &SingleListenerClip::onStage));
  }
  void addEventListener(const std::string& type, Listener listener, bool = false,
                        int = 0) override {
    // The first registration wins and later ones are dropped silently, which makes the order of
    // constructors decide who gets an event.
    if (hasEventListener(type))
      return;
    Clip::addEventListener(type, std::move(listener));
  }
  int stageHooks = 0;
  // Starts at -1 so that a constructor that saw no children (0) can be told from one that recorded
  // nothing.
  int ownChildrenSeenInConstructor = -1;

 private:
  void onStage(Event&) { ++stageHooks; }
};

class Derived : public Classed<Derived, SingleListenerClip> {
 public:
  static const ClassInfo& staticClassInfo() {
    static const ClassInfo info("test.pkg.Derived", &SingleListenerClip::staticClassInfo(),
                                {"IOther"});
    return info;
  }
  Derived() {
    ownChildrenSeenInConstructor = numChildren();
    // The base constructor has already run and taken this event type, so this call registers
    // nothing and ignoredCalls stays 0.
    addEventListener(Event::ADDED_TO_STAGE, Listener::bind(this, &Derived::ignored));
  }
  int ignoredCalls = 0;

 private:
  void ignored(Event&) { ++ignoredCalls; }
};

// The second frame is deliberately empty: it makes the clip a several-frame one, and the child
// count tells the two frames apart.
std::shared_ptr<const Timeline> artWithTwoChildren() {
  return TimelineBuilder()
      .frame()
      .place(1, "a", [] { return testing::box(0, 0, 5, 5); })
      .place(2, "b", [] { return testing::box(0, 0, 5, 5); })
      .frame()
      .build();
}

TEST(Construction, AClipFindsItsAuthoredChildrenInItsConstructor) {
  HeadlessHost host;
  auto made = Factory::makeWithTimeline<Derived>(artWithTwoChildren());
  EXPECT_EQ(made->ownChildrenSeenInConstructor, 2);
}

TEST(Construction, AConstructorListenerIsIgnoredWhileTheBaseStageHookHoldsTheSlot) {
  HeadlessHost host;
  auto made = Factory::makeWithTimeline<Derived>(artWithTwoChildren());
  host.stage().addChild(made);
  EXPECT_EQ(made->stageHooks, 1);
  EXPECT_EQ(made->ignoredCalls, 0);
}

TEST(Construction, AnObjectMadeOnTheStageRunsItsStageHookAsItIsMade) {
  HeadlessHost host;
  // There is no addChild here, yet the hook must count once, so the object has to join the stage
  // after the base constructor has registered its listener.
  auto made = Factory::makeOnStage<Derived>(host.stage(), nullptr);
  EXPECT_TRUE(made->isOnStage());
  EXPECT_EQ(made->stageHooks, 1);
}

TEST(Construction, TheAbstractGuardChecksTheMostDerivedClass) {
  HeadlessHost host;
  try {
    Factory::make<SingleListenerClip>();
    FAIL() << "an abstract class was made";
  } catch (const AbstractClassError& e) {
    EXPECT_STREQ(e.what(), "An abstract class cannot be instanciated.");
  }
  // Derived inherits from the abstract class but does not set the flag in its own ClassInfo, so
  // making it must succeed.
  EXPECT_NO_THROW(Factory::make<Derived>());
}

TEST(Construction, ClassMetadataNamesBasesAndInterfacesAndMakesNewInstances) {
  HeadlessHost host;
  auto original = Factory::makeWithTimeline<Derived>(artWithTwoChildren());
  // The original is scaled and moved to frame 2 so that a copy of its state would show up in the
  // checks on the new instance below.
  original->setScaleX(3);
  original->gotoAndStop(2);
  const ClassInfo& info = original->classInfo();
  EXPECT_EQ(info.fullName(), "test.pkg.Derived");
  EXPECT_EQ(info.baseNames(), (std::vector<std::string>{
                                  "test.SingleListenerClip", "platform.Clip", "platform.Container",
                                  "platform.InteractiveObject", "platform.DisplayObject"}));
  // A class's own interfaces come before the inherited ones.
  EXPECT_EQ(info.allInterfaces(), (std::vector<std::string>{"IOther", "IThing"}));
  EXPECT_EQ(original->toString(), "[object Derived]");

  auto copy = std::dynamic_pointer_cast<Derived>(original->newInstance());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(copy->scaleX(), 1);
  // Two children confirm that the new instance has its timeline and stands on frame 1, as frame 2
  // places none.
  EXPECT_EQ(copy->numChildren(), 2);
  EXPECT_TRUE(copy->isPlaying());  // a new clip of several frames plays by itself
}

TEST(Construction, AListenerOfADestroyedObjectIsNeverCalled) {
  HeadlessHost host;
  auto sender = Factory::make<Container>();
  auto receiver = Factory::make<Derived>();
  // The listener is tied to the receiver, not the sender. Once the reset destroys the receiver,
  // dispatching must skip the callback; reaching its FAIL is what breaks the test.
  sender->addEventListener(Event::COMPLETE, Listener::owned(*receiver, [](Event&) { FAIL(); }));
  receiver.reset();
  Event event(Event::COMPLETE);
  sender->dispatchEvent(event);
}

}  // namespace
}  // namespace platform
