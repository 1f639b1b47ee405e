#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/PixelBlock.h"
#include "platform/files/FileReader.h"

namespace platform {

// Loads PNG images by address for the asset manager's pictures.
class ImageLoader {
 public:
  // The image's pixels, or null and a message naming the address and what was wrong.
  using Done = std::function<void(std::shared_ptr<PixelBlock> pixels, std::string error)>;

  // Reads and decodes the file; the answer comes in a later turn of the event loop, never
  // inside this call.
  static void load(FileReader& files, std::string_view address, Done done);
};

}  // namespace platform
