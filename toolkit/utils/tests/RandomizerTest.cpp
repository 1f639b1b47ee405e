/*
 * Checks the ranges, error messages and shuffles of Randomizer. Results are random, so the tests
 * either assert what must hold for every draw or draw often enough that a missing value is
 * practically impossible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/host/HeadlessHost.h"
#include "toolkit/utils/Randomizer.h"

namespace toolkit {
namespace {

// Runs the call and returns the message of its std::range_error, so one comparison checks both
// type and text. Any other exception passes through and fails the test.
template <class F>
std::string rangeError(F&& call) {
  try {
    call();
  } catch (const std::range_error& error) {
    return error.what();
  }
  return "no error";
}

class RandomizerTest : public ::testing::Test {
 protected:
  platform::HeadlessHost host;
};

TEST_F(RandomizerTest, WholeNumbersCoverTheRangeWithBothEndsIncluded) {
  EXPECT_EQ(Randomizer::getRandomInt(5, 5), 5);
  std::set<int> seen;
  // With three equally likely values, the chance that 200 draws miss one is about 3 * (2/3)^200.
  for (int i = 0; i < 200; ++i)
    seen.insert(Randomizer::getRandomInt(-1, 1));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
  // The distance between these bounds is 4294967295, which does not fit in an int.
  const int wide =
      Randomizer::getRandomInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  (void)wide;  // the full range must not overflow
}

TEST_F(RandomizerTest, ReversedBoundsAreARangeError) {
  EXPECT_EQ(rangeError([] { Randomizer::getRandomInt(2, 1); }), "Min should be lesser than max");
  EXPECT_EQ(rangeError([] { Randomizer::getRandomNum(2, 1); }), "Min should be lesser than max");
  EXPECT_EQ(rangeError([] { Randomizer::getRandomOrder(0); }), "Max should be greater than zero");
  for (int i = 0; i < 50; ++i) {
    double drawn = Randomizer::getRandomNum(2, 3);
    EXPECT_GE(drawn, 2);
    EXPECT_LT(drawn, 3);
  }
}

TEST_F(RandomizerTest, ARandomOrderIsNeverTheAscendingOne) {
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(Randomizer::getRandomOrder(2), (std::vector<int>{1, 0}));
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 300; ++i)
    seen.insert(Randomizer::getRandomOrder(3));
  EXPECT_EQ(seen.size(), 5u) << "every order of three but the ascending one";
  EXPECT_FALSE(seen.contains({0, 1, 2}));
  // A single element has no order but the ascending one, so here it is allowed.
  EXPECT_EQ(Randomizer::getRandomOrder(1), std::vector<int>{0});
}

TEST_F(RandomizerTest, ShufflingKeepsEveryElement) {
  std::vector<std::string> empty;
  Randomizer::randomizeCollection(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<std::string> one{"a"};
  Randomizer::randomizeCollection(one);
  EXPECT_EQ(one, std::vector<std::string>{"a"});

  // Sorting a copy shows that nothing was lost or doubled. The new order itself is not tested,
  // since a shuffle may give the old one.
  std::vector<int> many{1, 2, 3, 4, 5, 6, 7};
  Randomizer::randomizeCollection(many);
  auto sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RandomizerTest, ListsShuffledEquallyStayPairedUp) {
  std::vector<int> numbers{0, 1, 2, 3, 4};
  std::vector<std::string> names{"zero", "one", "two", "three", "four"};
  Randomizer::randomizeCollectionsEqually(numbers, names);
  const std::vector<std::string> byNumber{"zero", "one", "two", "three", "four"};
  // The one result ruled out is the reverse of the input; this check says nothing about the
  // input's own order.
  EXPECT_NE(numbers, (std::vector<int>{4, 3, 2, 1, 0})) << "never the order of no change";
  // Each number is the index of its name, so if 3 moves to the front, names[0] must be "three".
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(names[i], byNumber[static_cast<std::size_t>(numbers[i])]);
}

}  // namespace
}  // namespace toolkit
