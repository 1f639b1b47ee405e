/*
 * Turns PNG bytes into a PixelBlock, but only after the signature, the header chunk and the
 * claimed size have passed. `loadInside` resolves a file through the resolver and hands the path
 * to `load`, which reads the whole file and hands its bytes to `decode`. The first step that fails
 * ends the chain with a Failure that says why.
 */
#include "platform/movie/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/AddressResolver.h"
#include "platform/files/RegularFile.h"
#include "platform/movie/MovieLimits.h"

namespace platform {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores its integers with the highest byte first: 00 00 01 00 reads as 256.
std::uint32_t bigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

Result<std::shared_ptr<PixelBlock>> PngFile::load(const std::filesystem::path& path) {
  auto file = RegularFile::open(path);
  if (!file)
    return Failure{file.error()};
  auto bytes = file->readAll();
  if (!bytes)
    return Failure{bytes.error()};
  return decode(*bytes);
}

// The 24 bytes asked for reach exactly to the end of the height: 8 + 4 + 4 + 4 + 4. That test
// stands first, so the reads after it stay inside the span.
Result<std::shared_ptr<PixelBlock>> PngFile::decode(std::span<const std::uint8_t> head) {
  // The signature, then the header chunk: length, "IHDR", width, height.
  if (head.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
      bigEndian(&head[8]) != 13 ||
      std::string_view(reinterpret_cast<const char*>(&head[12]), 4) != "IHDR")
    return Failure{"it is not a PNG file"};
  const std::uint32_t width = bigEndian(&head[16]);
  const std::uint32_t height = bigEndian(&head[20]);
  if (width == 0 || height == 0 || width > MovieLimits::kBitmapSide ||
      height > MovieLimits::kBitmapSide ||
      static_cast<long>(width) * static_cast<long>(height) > MovieLimits::kBitmapPixels) {
    return Failure{"its size " + std::to_string(width) + " x " + std::to_string(height) +
                   " is beyond the limit of " + std::to_string(MovieLimits::kBitmapSide) +
                   " pixels a side and " + std::to_string(MovieLimits::kBitmapPixels) +
                   " pixels in all"};
  }
  // Only the first 24 bytes have been looked at so far, so a file cut short or damaged further on
  // still fails here.
  auto pixels = PixelBlock::fromPngData(head.data(), head.size());
  if (!pixels)
    return Failure{"it does not decode as PNG"};
  return pixels;
}

Result<std::shared_ptr<PixelBlock>> PngFile::loadInside(const AddressResolver& resolver,
                                                        const std::filesystem::path& file) {
  auto path = resolver.resolve(resolver.addressOf(file));
  if (!path)
    return Failure{"it is refused: " + path.error()};
  return load(*path);
}

}  // namespace platform
