#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/base/Result.h"
#include "platform/display/PixelBlock.h"

namespace platform {

class AddressResolver;

// Decodes the PNG files movies show. The header is checked before anything is decoded, so a
// file that claims an absurd size is refused without allocating its pixels.
class PngFile {
 public:
  // The pixels of the PNG file at `path`, or what is wrong with it. Only a regular file is
  // read: a pipe or device in its place is refused, never waited on.
  static Result<std::shared_ptr<PixelBlock>> load(const std::filesystem::path& path);

  // The pixels of a PNG file's bytes, or what is wrong with them.
  static Result<std::shared_ptr<PixelBlock>> decode(std::span<const std::uint8_t> bytes);

  // The same of `file` (absolute, or relative to the resolver's root), found through
  // `resolver` so that no link leads out of its root.
  static Result<std::shared_ptr<PixelBlock>> loadInside(const AddressResolver& resolver,
                                                        const std::filesystem::path& file);
};

}  // namespace platform
