/*
 * Checks when two callbacks count as the same and that a callback with an owner goes quiet once
 * the owner is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Callback.h"

namespace platform {
namespace {

// Deriving from Lifetime is what lets it be bound or own a function; the second method only gives
// the comparisons a different member.
struct Counter : Lifetime {
  int calls = 0;
  void hit() { ++calls; }
  void other() {}
};

TEST(Callback, BindingsOfTheSameObjectAndMemberCompareEqual) {
  Counter a, b;
  EXPECT_EQ(Callback<void()>::bind(&a, &Counter::hit), Callback<void()>::bind(&a, &Counter::hit));
  EXPECT_FALSE(Callback<void()>::bind(&a, &Counter::hit) ==
               Callback<void()>::bind(&b, &Counter::hit));
  EXPECT_FALSE(Callback<void()>::bind(&a, &Counter::hit) ==
               Callback<void()>::bind(&a, &Counter::other));
}

TEST(Callback, FunctionCopiesShareAnIdentityAndTwoFunctionsDoNot) {
  auto f = Callback<void()>::function([] {});
  auto copy = f;
  EXPECT_EQ(f, copy);
  // Two lambdas with the same empty body still differ, because each call to function() draws a new
  // serial.
  EXPECT_FALSE(f == Callback<void()>::function([] {}));
}

TEST(Callback, BoundCallbackOfADestroyedObjectIsNeverCalled) {
  auto counter = std::make_unique<Counter>();
  auto callback = Callback<void()>::bind(counter.get(), &Counter::hit);
  callback();
  EXPECT_EQ(counter->calls, 1);
  counter.reset();
  EXPECT_FALSE(callback.alive());
  callback();  // must not touch freed memory (the sanitizer build checks)
}

TEST(Callback, OwnedFunctionDiesWithItsOwner) {
  int calls = 0;
  auto owner = std::make_unique<Counter>();
  auto callback = Callback<void()>::owned(*owner, [&calls] { ++calls; });
  callback();
  owner.reset();
  callback();
  // Only the call made while the owner lived was counted.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
