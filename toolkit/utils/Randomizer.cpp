/*
 * Scales the runtime's uniform numbers to ranges and builds shuffled orders on them, throwing for
 * arguments that leave nothing to draw.
 */
#include "toolkit/utils/Randomizer.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "platform/runtime/Runtime.h"

namespace toolkit {

namespace {

double random() {
  return platform::Runtime::current().random().next();
}

}  // namespace

int Randomizer::getRandomInt(int min, int max) {
  if (min > max)
    throw std::range_error("Min should be lesser than max");
  // Computed in double because the span can exceed an int. From 1 to 6 it is 6, and a draw of 0.99
  // gives 1 + floor(5.94) = 6.
  const double span = static_cast<double>(max) - min + 1;
  return static_cast<int>(min + std::floor(random() * span));
}

double Randomizer::getRandomNum(double min, double max) {
  if (min > max)
    throw std::range_error("Min should be lesser than max");
  return min + random() * (max - min);
}

std::vector<int> Randomizer::getRandomOrder(int n) {
  if (n <= 0)
    throw std::range_error("Max should be greater than zero");
  std::vector<int> ascending(static_cast<std::size_t>(n));
  std::iota(ascending.begin(), ascending.end(), 0);
  auto order = ascending;
  if (n == 1)
    return order;
  // Shuffles again whenever the order comes out ascending; a single element could never leave this
  // loop.
  while (order == ascending)
    randomizeCollection(order);
  return order;
}

}  // namespace toolkit
