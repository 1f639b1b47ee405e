/*
 * Keeps the maximum distance; at least 1, it can serve the line generator as a divisor.
 */
#include "toolkit/display/path/SpotsGenerator.h"

#include <cassert>

namespace toolkit {

SpotsGenerator::SpotsGenerator(int spotsMaxDistance) : spotsMaxDistance(spotsMaxDistance) {
  assert(spotsMaxDistance >= 1 && "spots need a maximum distance of at least one point");
}

}  // namespace toolkit
