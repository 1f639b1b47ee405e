/*
 * Checks the base clip through small subclasses: its single listener slot per event type, the
 * one-time stage hook, recursive destruction, child lookup by type, logging and sizing by
 * rectangle. Most listener tests register recorders, which append their names to `calls`, then
 * send an event and compare the names in order. The stage and destroy tests read counters in the
 * test clip instead, which its overrides and its own listener raise. Tests that need a stage take
 * it from the fixture's headless host; the others work on loose clips.
 */
#include <gtest/gtest.h>

#include "platform/display/Factory.h"
#include "platform/display/Shape.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/core/CoreMC.h"
#include "toolkit/display/core/Graphic.h"

namespace toolkit {
namespace {

using platform::Event;
using platform::Factory;
using platform::Listener;

// Has no tie to the display classes, so a lookup by it succeeds only through a dynamic cast from
// the child to the object's other base.
class IThing {
 public:
  virtual ~IThing() = default;
};

// A base clip that counts its stage hooks and tries to take the added-to-stage slot itself.
class Clip : public platform::Classed<Clip, CoreMC> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Clip", &CoreMC::staticClassInfo());
    return info;
  }
  // Ignored while the base constructor's listener holds the slot, so ownStageListenerCalls stays 0
  // unless the listener is added again after the hook has run.
  Clip() { addEventListener(Event::ADDED_TO_STAGE, Listener::bind(this, &Clip::ownStageListener)); }

  int stageHooks = 0;
  int ownStageListenerCalls = 0;
  int destroyed = 0;

  void destroy() override {
    ++destroyed;
    CoreMC::destroy();
  }
  void ownStageListener(Event&) { ++ownStageListenerCalls; }

 protected:
  void initWithStage() override {
    CoreMC::initWithStage();
    ++stageHooks;
  }
};

class Thing : public platform::Classed<Thing, Clip>, public IThing {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Thing", &Clip::staticClassInfo(), {"test.IThing"});
    return info;
  }
};

class CoreMCTest : public ::testing::Test {
 protected:
  // A listener that records the given name.
  Listener recorder(std::string name) {
    // The name is copied into the listener, but `calls` is reached through the fixture, which must
    // outlive any event sent.
    return Listener::function([this, name](Event&) { calls.push_back(name); });
  }
  void send(platform::EventDispatcher& target, const char* type) {
    Event event(type);
    target.dispatchEvent(event);
  }

  platform::HeadlessHost host;
  std::vector<std::string> calls;
};

TEST_F(CoreMCTest, TheBaseClipItselfIsAbstractAndItsSubclassesAreNot) {
  // A plain try block, because the message is checked as well as the type; FAIL covers the case
  // where nothing is thrown.
  try {
    Factory::make<CoreMC>();
    FAIL() << "a bare CoreMC was made";
  } catch (const platform::AbstractClassError& error) {
    EXPECT_STREQ(error.what(), "An abstract class cannot be instanciated.");
  }
  EXPECT_NO_THROW(Factory::make<Clip>());
}

TEST_F(CoreMCTest, TheFirstListenerOfATypeStaysAndLaterOnesAreIgnored) {
  auto clip = Factory::make<Clip>();
  clip->addEventListener("updated", recorder("first"));
  // Dropped, because "updated" already has a record; "other" below has a slot of its own.
  clip->addEventListener("updated", recorder("second"));
  clip->addEventListener("other", recorder("other"));
  send(*clip, "updated");
  send(*clip, "other");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"}));
}

TEST_F(CoreMCTest, ListenersAreRegisteredForTargetAndBubblingWhateverTheCallerAsks) {
  auto parent = Factory::make<Clip>();
  auto child = Factory::make<Clip>();
  parent->addChild(child);
  parent->addEventListener("ping", recorder("parent"), /*useCapture=*/true, /*priority=*/5);
  send(*child, "ping");  // does not bubble: a capture listener would hear it, ours does not
  EXPECT_TRUE(calls.empty());
  send(*parent, "ping");
  Event bubbling("ping", /*bubbles=*/true);
  // The parent hears this one as it bubbles up from the child. With the direct send above that
  // makes two "parent" entries.
  child->dispatchEvent(bubbling);
  EXPECT_EQ(calls, (std::vector<std::string>{"parent", "parent"}));
}

TEST_F(CoreMCTest, AListenerDoesNotKeepItsOwnerAlive) {
  struct Owner : platform::Lifetime {
    void heard(Event&) { ++*count; }
    // Points to a counter outside the owner, so the test can still read it when the owner is gone.
    int* count;
  };
  int heard = 0;
  auto owner = std::make_shared<Owner>();
  owner->count = &heard;
  std::weak_ptr<Owner> watch = owner;
  auto clip = Factory::make<Clip>();
  clip->addEventListener("updated", Listener::bind(owner.get(), &Owner::heard));
  send(*clip, "updated");
  owner.reset();
  // Would fail if the clip's record or the platform's list held a strong reference to the owner.
  EXPECT_TRUE(watch.expired());
  // The listener is still registered but its owner is gone, so the call does nothing and the count
  // stays at 1.
  send(*clip, "updated");
  EXPECT_EQ(heard, 1);
}

TEST_F(CoreMCTest, TheStageHookHoldsTheAddedToStageSlotUntilItHasRun) {
  auto clip = Factory::make<Clip>();
  host.stage().addChild(clip);
  EXPECT_EQ(clip->stageHooks, 1);
  EXPECT_EQ(clip->ownStageListenerCalls, 0);

  // Going off and on again sends added-to-stage a second time, but the first hook emptied the
  // slot, so neither counter moves.
  host.stage().removeChild(*clip);
  host.stage().addChild(clip);
  EXPECT_EQ(clip->stageHooks, 1) << "the hook runs once";

  clip->addEventListener(Event::ADDED_TO_STAGE,
                         Listener::bind(clip.get(), &Clip::ownStageListener));
  host.stage().removeChild(*clip);
  host.stage().addChild(clip);
  EXPECT_EQ(clip->ownStageListenerCalls, 1) << "the slot is free once the hook has run";
}

TEST_F(CoreMCTest, AClipMadeForTheStageRunsItsHookAsItIsMade) {
  auto clip = Factory::makeOnStage<Clip>(host.stage(), nullptr);
  // No addChild comes before this check: the hook has run by the time the factory returns.
  EXPECT_EQ(clip->stageHooks, 1);
}

TEST_F(CoreMCTest, RemovalFindsTheRecordByTypeAndUnregistersTheCallersListener) {
  auto clip = Factory::make<Clip>();
  auto held = recorder("held");
  clip->addEventListener("updated", held);
  // Erases the record for "updated", though the listener given was not registered. The platform
  // finds no match, so `held` goes on hearing events without a record.
  clip->removeEventListener("updated", recorder("another"));
  clip->addEventListener("updated", recorder("new"));
  send(*clip, "updated");
  EXPECT_EQ(calls, (std::vector<std::string>{"held", "new"}))
      << "the held listener stays registered; the type's slot is free for a new one";

  calls.clear();
  // The record now belongs to "new", yet this call erases it and unregisters `held`. That leaves
  // "new" registered without a record, so the second call returns early and "new" still hears the
  // event.
  clip->removeEventListener("updated", held);
  clip->removeEventListener("updated", held);  // no record left: nothing happens
  send(*clip, "updated");
  EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

TEST_F(CoreMCTest, RemovingEveryListenerFreesEverySlot) {
  auto clip = Factory::make<Clip>();
  for (const char* type : {"a", "b", "c"})
    clip->addEventListener(type, recorder(type));
  clip->removeListeners();
  for (const char* type : {"a", "b", "c"})
    send(*clip, type);
  EXPECT_TRUE(calls.empty());
  // Heard only if the records went along with the listeners; a leftover record for "a" would make
  // this call do nothing.
  clip->addEventListener("a", recorder("again"));
  send(*clip, "a");
  EXPECT_EQ(calls, std::vector<std::string>{"again"});
}

TEST_F(CoreMCTest, DestroyEmptiesTheClipRecursivelyButLeavesItInItsParent) {
  auto parent = Factory::make<Clip>();
  auto clip = Factory::make<Clip>();
  parent->addChild(clip);
  // Set so that the check after destroy can show that the activation flag is left as it was.
  clip->activate();
  auto grandchild = Factory::make<Clip>();
  auto innerShape = platform::testing::box(0, 0, 5, 5);
  grandchild->addChild(innerShape);
  auto first = Factory::make<Clip>();
  first->addChild(grandchild);
  auto second = Factory::make<Clip>();
  auto shapes = std::vector{platform::testing::box(0, 0, 1, 1), platform::testing::box(0, 0, 2, 2),
                            platform::testing::box(0, 0, 3, 3)};
  // Shapes and clips alternate, so the teardown has to take off children it cannot destroy as well
  // as those it can. A loop that moved its index on while the children shifted down would leave
  // some behind.
  clip->addChild(shapes[0]);
  clip->addChild(first);
  clip->addChild(shapes[1]);
  clip->addChild(second);
  clip->addChild(shapes[2]);
  clip->addEventListener("updated", recorder("clip"));

  clip->destroy();

  EXPECT_EQ(clip->numChildren(), 0);
  EXPECT_EQ(clip->parent(), parent.get());
  EXPECT_TRUE(clip->isActivated());
  EXPECT_EQ(first->destroyed, 1);
  EXPECT_EQ(second->destroyed, 1);
  // The grandchild is reached only through `first`, so a count of 1 shows that the destruction
  // goes down level by level.
  EXPECT_EQ(grandchild->destroyed, 1);
  EXPECT_EQ(first->numChildren(), 0);
  EXPECT_EQ(grandchild->numChildren(), 0);
  for (const auto& shape : shapes)
    EXPECT_EQ(shape->parent(), nullptr);
  send(*clip, "updated");
  EXPECT_TRUE(calls.empty());
}

TEST_F(CoreMCTest, ChildrenAreFoundByClassOrInterfaceInDisplayOrder) {
  auto clip = Factory::make<Clip>();
  EXPECT_EQ(clip->getFirstChildOfType<IThing>(), nullptr);
  EXPECT_EQ(clip->getLastChildOfType<IThing>(), nullptr);

  auto only = Factory::make<Thing>();
  clip->addChild(platform::testing::box(0, 0, 1, 1));
  clip->addChild(only);
  EXPECT_EQ(clip->getFirstChildOfType<IThing>().get(), only.get());
  EXPECT_EQ(clip->getLastChildOfType<Thing>(), only);

  auto top = Factory::make<Thing>();
  // The order is now box, `only`, a plain clip, `top`. The plain clip is no Thing, so lookups for
  // Thing pass over it.
  clip->addChild(Factory::make<Clip>());
  clip->addChild(top);
  EXPECT_EQ(clip->getFirstChildOfType<Thing>(), only);
  EXPECT_EQ(clip->getLastChildOfType<Thing>(), top);
  EXPECT_EQ(clip->getLastChildOfType<Clip>(), top) << "a subclass is of its base's type";
  EXPECT_EQ(clip->getFirstChildOfType<platform::Shape>(), clip->childAt(0));
}

TEST_F(CoreMCTest, CollectingChildrenAppendsAfterWhatTheListHeld) {
  auto clip = Factory::make<Clip>();
  auto a = Factory::make<Thing>();
  auto b = Factory::make<Thing>();
  clip->addChild(a);
  clip->addChild(Factory::make<Clip>());
  clip->addChild(b);
  // Put in the list by hand and not a child of the clip, so it stands for what the list held
  // before.
  auto earlier = std::make_shared<Thing>();
  std::vector<std::shared_ptr<IThing>> list{earlier};
  auto& result = clip->collectChildrenToVector(list);
  EXPECT_EQ(&result, &list);
  ASSERT_EQ(list.size(), 3u);
  // The casts turn each Thing pointer into a pointer to its IThing part, which need not lie at the
  // object's start.
  EXPECT_EQ(list[0].get(), static_cast<IThing*>(earlier.get()));
  EXPECT_EQ(list[1].get(), static_cast<IThing*>(a.get()));
  EXPECT_EQ(list[2].get(), static_cast<IThing*>(b.get()));
}

TEST_F(CoreMCTest, LogNamesTheClipAsTheSender) {
  auto clip = Factory::make<Thing>();
  ::testing::internal::CaptureStderr();
  clip->log("ready");
  // The sender appears as "Thing", the part of the class name "test.Thing" after the dot.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "MESSAGE FROM: [object Thing]\nready\n\n");
}

TEST_F(CoreMCTest, TheTabStopIsOff) {
  EXPECT_FALSE(Factory::make<Clip>()->tabEnabled());
}

TEST_F(CoreMCTest, AGraphicTakesPositionAndSizeFromARectangle) {
  auto graphic = Factory::make<Graphic>();
  // Gives the clip a natural size of 10 x 20, so the bounds below need scales of 40 / 10 = 4 and
  // 10 / 20 = 0.5.
  graphic->addChild(platform::testing::box(0, 0, 10, 20));
  graphic->setBounds({5, 6, 40, 10});
  EXPECT_EQ(graphic->x(), 5);
  EXPECT_EQ(graphic->y(), 6);
  EXPECT_DOUBLE_EQ(graphic->scaleX(), 4);
  EXPECT_DOUBLE_EQ(graphic->scaleY(), 0.5);
}

}  // namespace
}  // namespace toolkit
