#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/files/CourseRoot.h"

namespace platform {

// Turns the addresses the course writes into paths inside the course root, and refuses every
// address that would reach anything outside it.
//
// Accepted forms: a path relative to the root ("assets/sounds/a.mp3"), the application's own
// scheme ("app:/x", "app://x", "app:///x", all relative to the root), "file:" addresses and
// absolute paths that lie inside the root. Percent escapes are decoded, doubled slashes and
// "." segments dropped, ".." segments applied as long as they stay inside the root.
class AddressResolver {
 public:
  explicit AddressResolver(CourseRoot root) : root_(std::move(root)) {}

  const CourseRoot& root() const { return root_; }

  // The path inside the root that `address` names (it need not exist), or for a refused
  // address the reason. Never throws.
  Result<std::filesystem::path> resolve(std::string_view address) const;

  // The "app:/..." address of a path inside the root (absolute, or relative to the root),
  // with spaces, braces and percent signs escaped so that `resolve` gives the path back.
  std::string addressOf(const std::filesystem::path& inside) const;

  // Decodes "%XX" and "%uXXXX" (a UTF-16 code unit; a surrogate pair as two escapes) into
  // UTF-8. An escape that is not well formed stays as written.
  static std::string percentDecode(std::string_view text);
  // Escapes what `resolve` would misread (spaces, braces, percent signs), so that the text
  // comes back unchanged from `percentDecode`; slashes, colons and UTF-8 pass through.
  static std::string percentEncode(std::string_view text);

 private:
  CourseRoot root_;
};

}  // namespace platform
