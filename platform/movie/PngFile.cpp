#include "platform/movie/PngFile.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/movie/MovieLimits.h"

namespace platform {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

std::shared_ptr<PixelBlock> PngFile::load(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "it cannot be opened";
    return nullptr;
  }
  // The signature, then the header chunk: length, "IHDR", width, height.
  std::array<unsigned char, 24> head{};
  file.read(reinterpret_cast<char*>(head.data()), head.size());
  if (file.gcount() != static_cast<std::streamsize>(head.size()) ||
      !std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
      bigEndian(&head[8]) != 13 ||
      std::string_view(reinterpret_cast<char*>(&head[12]), 4) != "IHDR") {
    error = "it is not a PNG file";
    return nullptr;
  }
  std::uint32_t width = bigEndian(&head[16]);
  std::uint32_t height = bigEndian(&head[20]);
  if (width == 0 || height == 0 || width > MovieLimits::kBitmapSide ||
      height > MovieLimits::kBitmapSide ||
      static_cast<long>(width) * static_cast<long>(height) > MovieLimits::kBitmapPixels) {
    error = "its size " + std::to_string(width) + " x " + std::to_string(height) +
            " is outside 1 x 1 to " + std::to_string(MovieLimits::kBitmapSide) + " x " +
            std::to_string(MovieLimits::kBitmapSide) + " pixels";
    return nullptr;
  }
  auto pixels = PixelBlock::fromPng(path.string());
  if (!pixels) {
    error = "it does not decode as PNG";
    return nullptr;
  }
  return pixels;
}

}  // namespace platform
