/*
 * Opens a path as a descriptor known to be a regular file, and reads it to the end under a size
 * limit. The kind is tested on the path before opening and on the descriptor after; the size is
 * tested before reading and after each chunk. The object owns its descriptor, with -1 meaning
 * none, and closes it on destruction.
 */
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it straight after the failing call, before another one can overwrite it.
Failure systemFault(const fs::path& path) {
  return Failure{std::string(std::strerror(errno)) + " (" + path.string() + ")"};
}

}  // namespace

Result<RegularFile> RegularFile::open(const fs::path& path) {
  std::error_code error;
  const auto status = fs::status(path, error);
  // Tested before `error`, which a missing file can set as well.
  if (status.type() == fs::file_type::not_found)
    return Failure{"no such file " + path.string()};
  if (error)
    return Failure{error.message() + " (" + path.string() + ")"};
  if (status.type() == fs::file_type::directory)
    return Failure{"it is a folder: " + path.string()};
  if (status.type() != fs::file_type::regular)
    return Failure{"it is not a regular file: " + path.string()};
  // Without waiting, and checked again once open: a pipe put in the file's place meanwhile
  // must not hold the open up either.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0)
    return systemFault(path);
  // Takes ownership at once, so the early returns below close the descriptor.
  RegularFile file(descriptor, path);
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0)
    return systemFault(path);
  if (!S_ISREG(opened.st_mode))
    return Failure{"it is not a regular file: " + path.string()};
  return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  // The descriptor held before goes to `other`, whose destructor closes it.
  std::swap(descriptor_, other.descriptor_);
  std::swap(path_, other.path_);
  return *this;
}

RegularFile::~RegularFile() {
  if (descriptor_ >= 0)
    ::close(descriptor_);
}

Result<std::vector<std::uint8_t>> RegularFile::readAll(std::uintmax_t maxBytes) {
  const Failure tooLarge{"it is larger than the " + std::to_string(maxBytes) +
                         " bytes such a file may be"};
  struct stat status {};
  if (::fstat(descriptor_, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > maxBytes)
    return tooLarge;
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 64 * 1024> chunk;
  while (true) {
    const auto count = ::read(descriptor_, chunk.data(), chunk.size());
    if (count == 0)
      return bytes;
    // A signal arrived before any byte was read, so try again.
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0)
      return Failure{"reading it failed: " + systemFault(path_).message};
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    // With a limit of 10, 10 bytes pass and 11 fail.
    if (bytes.size() > maxBytes)
      return tooLarge;
  }
}

}  // namespace platform
