#pragma once

#include <cstdint>

#include "platform/display/Forward.h"

namespace platform {

// Hashes of what display objects show, for telling whether a drawing made earlier still holds.
// Objects count by address and revision, drawings and pixels by their own revisions.
class SubtreeSignature {
 public:
  static std::uint64_t mix(std::uint64_t hash, std::uint64_t value);
  static std::uint64_t mix(std::uint64_t hash, const void* pointer);
  // A shape's drawing or a bitmap's pixels; 0 for other objects.
  static std::uint64_t contentOf(const DisplayObject& object);
  // Every object of the subtree, its revision, its drawing and the masks its objects are
  // clipped to: changes with any of them.
  static std::uint64_t of(const DisplayObject& object);
  // A mask, which also moves with everything above it.
  static std::uint64_t ofMask(const DisplayObject& mask);
};

}  // namespace platform
