#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/base/Result.h"

namespace platform {

// A file of the disk open for reading, only when it is a regular file: a pipe or device could
// block the event loop or never end. Every reader of course files opens them through here.
class RegularFile {
 public:
  // The file at `path`, or a failure naming the path and saying why not: missing, a folder,
  // not a regular file, or not readable.
  static Result<RegularFile> open(const std::filesystem::path& path);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  ~RegularFile();

  // The whole file, or a failure naming the path; also when it holds more than `maxBytes`
  // (told from its size before reading, and while reading for a file that grows).
  Result<std::vector<std::uint8_t>> readAll(
      std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

 private:
  RegularFile(int descriptor, std::filesystem::path path)
      : descriptor_(descriptor), path_(std::move(path)) {}

  int descriptor_ = -1;
  std::filesystem::path path_;
};

}  // namespace platform
