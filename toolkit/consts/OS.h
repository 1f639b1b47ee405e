#pragma once

namespace toolkit {

// The operating systems the course tells apart, as the system's description names them.
class OS {
 public:
  OS() = delete;

  static constexpr const char* WINDOWS = "Windows";
  static constexpr const char* MAC = "Macintosh";
  static constexpr const char* IOS = "iOS";
  static constexpr const char* ANDROID = "Android";
};

}  // namespace toolkit
