/*
 * Checks both outcomes of a result, using a value that can be moved but not copied.
 */
#include "platform/base/Result.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

Result<std::unique_ptr<int>> parseDigit(char c) {
  if (c < '0' || c > '9') {
    return Failure{std::string("not a digit: ") + c};
  }
  return std::make_unique<int>(c - '0');
}

TEST(ResultTest, HoldsTheValueOrTheMessageOfTheFailure) {
  auto seven = parseDigit('7');
  ASSERT_TRUE(seven);
  EXPECT_EQ(**seven, 7);
  // The move picks the rvalue operator*, which lets the pointer be taken out; a unique_ptr could
  // not be copied from an lvalue.
  std::unique_ptr<int> taken = *std::move(seven);
  EXPECT_EQ(*taken, 7);

  auto bad = parseDigit('x');
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "not a digit: x");

  Status done = Done{};
  EXPECT_TRUE(done.ok());
  Status failed = Failure{"disk full"};
  EXPECT_EQ(failed.error(), "disk full");
}

}  // namespace
}  // namespace platform
