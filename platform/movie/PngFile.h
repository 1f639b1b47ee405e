#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/PixelBlock.h"

namespace platform {

// Decodes the PNG files movies show. The header is checked before anything is decoded, so a
// file that claims an absurd size is refused without allocating its pixels.
class PngFile {
 public:
  // The pixels of the PNG file at `path`, or null with `error` saying what is wrong.
  static std::shared_ptr<PixelBlock> load(const std::filesystem::path& path, std::string& error);
};

}  // namespace platform
