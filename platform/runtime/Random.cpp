#include "platform/runtime/Random.h"

namespace platform {

double Random::next() {
  // 53 random bits give every double in [0, 1) on an even grid.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
