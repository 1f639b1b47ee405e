/*
 * Brings a folder to one absolute spelling with its links resolved before a CourseRoot stores it,
 * whether a caller names the folder or it is found from the running program.
 */
#include "platform/files/CourseRoot.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path normalisedFolder(const fs::path& folder) {
  std::error_code error;
  auto absolute = fs::absolute(folder, error);
  if (error) {
    absolute = folder;
  }
  // Works on the absolute path, because a relative one that does not exist could stay relative.
  auto normal = fs::weakly_canonical(absolute, error);
  if (error) {
    normal = absolute.lexically_normal();
  }
  // "/a/b/" and "/a/b" are the same folder; keep one spelling so comparisons agree.
  if (normal.has_relative_path() && !normal.has_filename()) {
    // "/a/b/" ends in an empty name, so its parent is "/a/b"; "/" has no relative part and stays.
    normal = normal.parent_path();
  }
  return normal;
}

}  // namespace

CourseRoot::CourseRoot(const fs::path& folder) : path_(normalisedFolder(folder)) {}

std::optional<CourseRoot> CourseRoot::fromExecutable() {
  std::error_code error;
  auto executable = fs::read_symlink("/proc/self/exe", error);
  if (error || !executable.has_parent_path()) {
    return std::nullopt;
  }
  return CourseRoot(executable.parent_path());
}

}  // namespace platform
