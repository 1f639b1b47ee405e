/*
 * Decodes what FileReader delivers into a PixelBlock, and answers each finished read with either
 * pixels or an error text.
 */
#include "platform/render/ImageLoader.h"

#include "platform/files/FileResult.h"

namespace platform {

void ImageLoader::load(FileReader& files, std::string_view address, Done done) {
  // The read may finish after the caller's view is gone, so the lambda owns its copy.
  files.read(address, [address = std::string(address), done = std::move(done)](FileResult read) {
    if (!read.ok()) {
      done(nullptr, read.error());
      return;
    }
    const auto& bytes = read.bytes();
    auto pixels = PixelBlock::fromPngData(bytes.data(), bytes.size());
    if (!pixels) {
      done(nullptr, address + ": not a PNG image that can be decoded");
      return;
    }
    done(std::move(pixels), {});
  });
}

}  // namespace platform
