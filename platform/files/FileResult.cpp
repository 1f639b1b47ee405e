/*
 * Keeps a read's outcome in one variant, where the type held, not its content, tells success from
 * failure, so an empty file still counts as a success.
 */
#include "platform/files/FileResult.h"

#include <cassert>

namespace platform {

FileResult FileResult::success(std::vector<std::uint8_t> bytes) {
  return FileResult(std::move(bytes));
}

FileResult FileResult::failure(std::string error) {
  return FileResult(std::move(error));
}

const std::vector<std::uint8_t>& FileResult::bytes() const {
  assert(ok() && "bytes() of a failed read; check ok() first");
  return std::get<std::vector<std::uint8_t>>(value_);
}

std::vector<std::uint8_t> FileResult::takeBytes() {
  assert(ok() && "takeBytes() of a failed read; check ok() first");
  // Leaves an empty vector behind while ok() stays true, so take the bytes once.
  return std::move(std::get<std::vector<std::uint8_t>>(value_));
}

const std::string& FileResult::error() const {
  assert(!ok() && "error() of a successful read");
  return std::get<std::string>(value_);
}

}  // namespace platform
