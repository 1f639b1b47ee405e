/*
 * Pins down the order in which listeners run, what counts as the same listener, and what happens
 * when listeners change or throw during a dispatch. The dispatcher tests send an event
 * synchronously and compare what the listeners recorded. The frame test first installs its own
 * notice list, because dispatchers register frame listeners with whichever list is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/FrameNotices.h"

namespace platform {
namespace {

struct Receiver : EventDispatcher {
  std::vector<std::string> heard;
  void onComplete(Event& e) { heard.push_back("member:" + e.type()); }
};

TEST(EventDispatcher, ListenersRunInRegistrationOrderWithHigherPriorityFirst) {
  EventDispatcher sender;
  std::vector<int> order;
  sender.addEventListener("x", Listener::function([&](Event&) { order.push_back(1); }));
  sender.addEventListener("x", Listener::function([&](Event&) { order.push_back(2); }));
  // Registered last, but priority 5 beats the default 0, so it is expected first.
  sender.addEventListener("x", Listener::function([&](Event&) { order.push_back(0); }), false, 5);
  Event event("x");
  sender.dispatchEvent(event);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(EventDispatcher, RemovalFindsTheListenerByIdentity) {
  Receiver receiver;
  EventDispatcher sender;
  sender.addEventListener(Event::COMPLETE, Listener::bind(&receiver, &Receiver::onComplete));
  // A second binding of the same object and member is the same listener.
  sender.addEventListener(Event::COMPLETE, Listener::bind(&receiver, &Receiver::onComplete));
  Event event(Event::COMPLETE);
  sender.dispatchEvent(event);
  EXPECT_EQ(receiver.heard.size(), 1u);
  // This separately made binding matches the registered one, so no handle has to be kept for
  // removal.
  sender.removeEventListener(Event::COMPLETE, Listener::bind(&receiver, &Receiver::onComplete));
  EXPECT_FALSE(sender.hasEventListener(Event::COMPLETE));
}

TEST(EventDispatcher, ListenerOfADestroyedObjectIsNeverCalled) {
  auto receiver = std::make_unique<Receiver>();
  EventDispatcher sender;
  sender.addEventListener(Event::COMPLETE, Listener::bind(receiver.get(), &Receiver::onComplete));
  // The sender still holds the binding when its object goes, so the dispatch below meets a
  // listener without a receiver.
  receiver.reset();
  Event event(Event::COMPLETE);
  sender.dispatchEvent(event);  // the sanitizer build proves nothing freed is touched
}

TEST(EventDispatcher, ChangesDuringADispatchTakeEffectFromTheNextOne) {
  EventDispatcher sender;
  int late = 0, second = 0;
  // Kept in a variable so that registration and removal are given the same listener.
  auto secondListener = Listener::function([&](Event&) { ++second; });
  sender.addEventListener("x", Listener::function([&](Event&) {
                            sender.addEventListener("x",
                                                    Listener::function([&](Event&) { ++late; }));
                            sender.removeEventListener("x", secondListener);
                          }));
  sender.addEventListener("x", secondListener);
  Event event("x");
  sender.dispatchEvent(event);
  // The first listener removes this one before its turn, yet it still runs, because the dispatch
  // works from the list as it stood at the start.
  EXPECT_EQ(second, 1);
  EXPECT_EQ(late, 0);
}

TEST(EventDispatcher, AThrowingListenerEndsTheDispatchAndReachesTheCaller) {
  EventDispatcher sender;
  int after = 0;
  sender.addEventListener("x", Listener::function([](Event&) { throw std::runtime_error("x"); }));
  sender.addEventListener("x", Listener::function([&](Event&) { ++after; }));
  Event event("x");
  EXPECT_THROW(sender.dispatchEvent(event), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(FrameNotices, RunInRegistrationOrderAcrossDispatchersAndSkipTheRemoved) {
  FrameNotices notices;
  // Must come before the registrations: with no current list, the listeners would be known to
  // their dispatchers alone and the notices would reach nobody.
  notices.makeCurrent();
  // Declared after the list and so destroyed before it, which lets their destructors still
  // withdraw their entries.
  EventDispatcher a, b;
  std::vector<std::string> order;
  auto fromB = Listener::function([&](Event&) { order.push_back("b"); });
  a.addEventListener(Event::FRAME, Listener::function([&](Event& e) {
                       order.push_back("a");
                       EXPECT_EQ(e.target(), &a);
                     }));
  b.addEventListener(Event::FRAME, fromB);
  a.addEventListener(Event::FRAME, Listener::function([&](Event&) {
                       order.push_back("a2");
                       b.removeEventListener(Event::FRAME, fromB);
                     }));
  // Lets an exception from a listener fail the test instead of being swallowed.
  auto rethrow = [](std::exception_ptr e) { std::rethrow_exception(e); };
  notices.dispatch(rethrow);
  notices.dispatch(rethrow);
  // In the first round b runs before a2 removes it; the second round is a and a2 alone.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a2", "a", "a2"}));
}

}  // namespace
}  // namespace platform
