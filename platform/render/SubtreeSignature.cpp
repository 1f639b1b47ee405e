/*
 * Folds the addresses and revision counters of a display tree into one 64-bit number, so that two
 * states can be compared without keeping either. A whole subtree is hashed together with its
 * masks; a mask is hashed without masks of its own, but with its chain of parents.
 */
#include "platform/render/SubtreeSignature.h"

#include <cstdint>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace platform {

namespace {

// The subtree without the masks of its objects, so that a mask's own signature cannot come
// back to itself.
std::uint64_t ofTree(const DisplayObject& object, bool withMasks) {
  using S = SubtreeSignature;
  // The address goes in beside the revision, so two objects that happen to share a revision number
  // still hash apart.
  std::uint64_t hash = S::mix(S::mix(S::mix(0, &object), object.revision()), S::contentOf(object));
  if (withMasks && object.mask())
    hash = S::mix(hash, S::ofMask(*object.mask()));
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (const auto& child : container->children())
      hash = S::mix(hash, ofTree(*child, withMasks));
  }
  return hash;
}

}  // namespace

std::uint64_t SubtreeSignature::mix(std::uint64_t hash, std::uint64_t value) {
  // The order of the values counts, since each is folded into the hash so far. The added constant
  // keeps zeros from vanishing: mix(0, 0) is not 0.
  return (hash ^ value) * 1099511628211ull + 0x9E3779B97F4A7C15ull;
}

std::uint64_t SubtreeSignature::mix(std::uint64_t hash, const void* pointer) {
  return mix(hash, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
}

std::uint64_t SubtreeSignature::contentOf(const DisplayObject& object) {
  if (const auto* shape = dynamic_cast<const Shape*>(&object))
    return shape->graphics().revision();
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    const auto& pixels = bitmap->pixels();
    // The block's address is mixed in as well, so putting another block with the same revision in
    // its place still shows.
    return pixels ? mix(pixels->revision(), pixels.get()) : 0;
  }
  return 0;
}

std::uint64_t SubtreeSignature::of(const DisplayObject& object) {
  return ofTree(object, true);
}

std::uint64_t SubtreeSignature::ofMask(const DisplayObject& mask) {
  std::uint64_t hash = ofTree(mask, false);
  for (const DisplayObject* above = mask.parent(); above; above = above->parent())
    hash = mix(mix(hash, above), above->revision());
  return hash;
}

}  // namespace platform
