#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The program's uniform random source in [0, 1). Seedable, so a test can fix every draw.
class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

  void seed(std::uint64_t seed) { engine_.seed(seed); }
  // A value in [0, 1), never 1.
  double next();

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
