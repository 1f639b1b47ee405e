#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The folder the course reads everything from: the install folder, or for a movie run by
// itself the folder above its content folder. Held absolute and normalised, with the links
// of its existing part resolved, so paths below it can be compared component by component.
class CourseRoot {
 public:
  // `folder` may be relative (to the current folder) and need not exist yet.
  explicit CourseRoot(const std::filesystem::path& folder);

  // The folder of the running executable; empty when the system does not say where it is.
  static std::optional<CourseRoot> fromExecutable();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
