#include "platform/files/FileReader.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <variant>

#include <sys/stat.h>

#include "platform/files/AddressResolver.h"
#include "platform/time/TaskQueue.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

std::string cannotRead(std::string_view address, const std::string& reason) {
  return "Cannot read \"" + std::string(address) + "\": " + reason;
}

// The file an address names, open for reading, or the message saying why it cannot be.
std::variant<OpenFile, std::string> openForReading(const AddressResolver& resolver,
                                                   std::string_view address) {
  std::string refusal;
  auto path = resolver.resolve(address, &refusal);
  if (!path) {
    return cannotRead(address, "the address is refused: " + refusal);
  }
  std::error_code error;
  auto status = fs::status(*path, error);
  if (status.type() == fs::file_type::not_found) {
    return cannotRead(address, "no such file " + path->string());
  }
  if (error) {
    return cannotRead(address, error.message() + " (" + path->string() + ")");
  }
  if (status.type() == fs::file_type::directory) {
    return cannotRead(address, "it is a folder: " + path->string());
  }
  // A pipe or device could block the event loop or never end.
  if (status.type() != fs::file_type::regular) {
    return cannotRead(address, "it is not a regular file: " + path->string());
  }
  OpenFile file(std::fopen(path->c_str(), "rb"));
  if (!file) {
    return cannotRead(address, std::string(std::strerror(errno)) + " (" + path->string() + ")");
  }
  return file;
}

std::string tooLarge(std::string_view address, std::uintmax_t maxBytes) {
  return cannotRead(
      address, "it is larger than the " + std::to_string(maxBytes) + " bytes such a file may be");
}

FileResult readAll(std::FILE* file, std::string_view address, std::uintmax_t maxBytes) {
  // The size is known before reading; a file that grows while it is read is cut off there.
  struct stat status {};
  if (::fstat(::fileno(file), &status) == 0 &&
      static_cast<std::uintmax_t>(status.st_size) > maxBytes)
    return FileResult::failure(tooLarge(address, maxBytes));
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 64 * 1024> chunk;
  while (auto count = std::fread(chunk.data(), 1, chunk.size(), file)) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    if (bytes.size() > maxBytes)
      return FileResult::failure(tooLarge(address, maxBytes));
  }
  if (std::ferror(file)) {
    return FileResult::failure(cannotRead(address, "reading it failed"));
  }
  return FileResult::success(std::move(bytes));
}

}  // namespace

void FileReader::read(std::string_view address, std::function<void(FileResult)> done,
                      std::uintmax_t maxBytes) {
  assert(done && "read needs a callback for its answer");
  auto opened = openForReading(resolver_, address);
  auto result = std::holds_alternative<OpenFile>(opened)
                    ? readAll(std::get<OpenFile>(opened).get(), address, maxBytes)
                    : FileResult::failure(std::move(std::get<std::string>(opened)));
  tasks_.post(
      [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

void FileReader::probe(std::string_view address,
                       std::function<void(bool readable, std::string error)> done) {
  assert(done && "probe needs a callback for its answer");
  auto opened = openForReading(resolver_, address);
  auto* error = std::get_if<std::string>(&opened);
  tasks_.post([done = std::move(done), readable = error == nullptr,
               message = error ? std::move(*error) : std::string()]() mutable {
    done(readable, std::move(message));
  });
}

}  // namespace platform
