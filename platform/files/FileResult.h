#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The answer to a file read: the file's bytes, or a message naming the address and what was
// wrong.
class FileResult {
 public:
  static FileResult success(std::vector<std::uint8_t> bytes);
  static FileResult failure(std::string error);

  bool ok() const { return std::holds_alternative<std::vector<std::uint8_t>>(value_); }

  // The bytes of a successful read.
  const std::vector<std::uint8_t>& bytes() const;
  // Moves the bytes of a successful read out, for a loader that keeps them.
  std::vector<std::uint8_t> takeBytes();

  // The message of a failed read.
  const std::string& error() const;

 private:
  explicit FileResult(std::variant<std::vector<std::uint8_t>, std::string> value)
      : value_(std::move(value)) {}

  std::variant<std::vector<std::uint8_t>, std::string> value_;
};

}  // namespace platform
