/*
 * Checks when kept states are made, found and ended, first on bare slots and then through a whole
 * runtime. Each kind of state is a numbered template instance whose destructor adds its name to a
 * shared list and then runs an optional callback. Tests read the ending order from that list and
 * use the callback to probe the slots in the middle of an ending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

std::vector<std::string> ended;

// A state that records its end and, while ending, asks the slots about others.
template <int N>
struct Recorder {
  int uses = 0;
  std::function<void()> onEnd;
  ~Recorder() {
    ended.push_back("state " + std::to_string(N));
    if (onEnd)
      onEnd();
  }
};

class StateSlotsTest : public ::testing::Test {
 protected:
  // The list is global, and slots that end as a test closes still write to it, so each test starts
  // by emptying it.
  void SetUp() override { ended.clear(); }
};

TEST_F(StateSlotsTest, EachKindIsMadeOnceAndEndsNewestFirst) {
  {
    StateSlots slots;
    EXPECT_EQ(slots.find<Recorder<1>>(), nullptr);
    ++slots.get<Recorder<1>>().uses;
    ++slots.get<Recorder<2>>().uses;
    ++slots.get<Recorder<1>>().uses;
    // A count of 2 shows that the second request returned the same object.
    EXPECT_EQ(slots.find<Recorder<1>>()->uses, 2);
    EXPECT_EQ(slots.get<Recorder<2>>().uses, 1);
    EXPECT_TRUE(ended.empty());
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"state 2", "state 1"}));
}

TEST_F(StateSlotsTest, WhileEndingAnEndedKindIsGoneAndOneMadeThenEndsToo) {
  StateSlots slots;
  slots.get<Recorder<1>>().onEnd = [&] {
    EXPECT_EQ(slots.find<Recorder<1>>(), nullptr) << "a state is not found while it ends";
    // Added to the order while endAll is looping, so the loop's next pass ends it, after state 1.
    slots.get<Recorder<3>>();
  };
  slots.get<Recorder<2>>().onEnd = [&] { EXPECT_EQ(slots.find<Recorder<2>>(), nullptr); };
  slots.endAll();
  EXPECT_EQ(ended, (std::vector<std::string>{"state 2", "state 1", "state 3"}));
  EXPECT_EQ(slots.find<Recorder<3>>(), nullptr);
  slots.get<Recorder<1>>();
  EXPECT_NE(slots.find<Recorder<1>>(), nullptr) << "slots ended once can be used again";
}

TEST_F(StateSlotsTest, ARuntimeEndsItsStateWhileItIsStillTheCurrentOne) {
  VirtualClock clock;
  bool currentWhileEnding = false;
  {
    Runtime runtime(clock);
    currentState<Recorder<1>>().onEnd = [&] {
      // Runs from inside the runtime's destructor, before the current pointer is cleared.
      currentWhileEnding = Runtime::hasCurrent() && &Runtime::current() == &runtime;
    };
    EXPECT_NE(currentStateIfMade<Recorder<1>>(), nullptr);
    EXPECT_EQ(currentStateIfMade<Recorder<2>>(), nullptr);
  }
  EXPECT_TRUE(currentWhileEnding);
  EXPECT_EQ(ended, (std::vector<std::string>{"state 1"}));
  EXPECT_EQ(currentStateIfMade<Recorder<1>>(), nullptr) << "no runtime runs";
  Runtime next(clock);
  EXPECT_EQ(currentState<Recorder<1>>().uses, 0) << "a new runtime starts with fresh state";
}

}  // namespace
}  // namespace platform
