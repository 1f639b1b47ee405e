// Fuzz target of the PNG files movies show: any bytes are refused with a message or decoded
// within the size bounds, never a crash, a hang or a leak.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/movie/MovieLimits.h"
#include "platform/movie/PngFile.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto pixels = PngFile::decode(std::span(data, size));
  if (!pixels) {
    assert(!pixels.error().empty());
    return 0;
  }
  const auto& block = **pixels;
  assert(block.width() >= 1 && block.width() <= MovieLimits::kBitmapSide);
  assert(block.height() >= 1 && block.height() <= MovieLimits::kBitmapSide);
  (void)block.getPixel32(block.width() - 1, block.height() - 1);
  return 0;
}
