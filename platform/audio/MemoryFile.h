#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

namespace platform {

// A file's bytes read from memory, for decoders that read through callbacks of their own
// (libsndfile's virtual files, libavformat's custom input).
class MemoryFile {
 public:
  explicit MemoryFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int64_t size() const { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t offset() const { return offset_; }

  // Copies up to `count` bytes from the offset on; how many it copied (0 at the end).
  std::int64_t read(void* out, std::int64_t count) {
    const std::int64_t available = std::clamp<std::int64_t>(count, 0, size() - offset_);
    if (available > 0) {
      std::memcpy(out, bytes_.data() + offset_, static_cast<std::size_t>(available));
      offset_ += available;
    }
    return available;
  }

  // Moves as fseek does (SEEK_SET, SEEK_CUR, SEEK_END), kept inside the file; the new offset.
  std::int64_t seek(std::int64_t offset, int whence) {
    const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? offset_ : size();
    offset_ = std::clamp<std::int64_t>(base + offset, 0, size());
    return offset_;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::int64_t offset_ = 0;
};

}  // namespace platform
