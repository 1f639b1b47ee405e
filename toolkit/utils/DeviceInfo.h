#pragma once

#include <string>

namespace toolkit {

// Facts about the device, from the system services the host installs. What it keeps, it
// keeps for the running course: a new host asks again.
class DeviceInfo {
 public:
  DeviceInfo() = delete;

  static constexpr double MIN_SCREEN_SIZE = 6.9;

  // Whether the screen diagonal is at least MIN_SCREEN_SIZE inches. The first call measures it
  // from the sizes given and the screen's density, rounded to two decimals, and keeps it; later
  // calls use the kept value whatever they pass.
  static bool isTablet(double screenWidth, double screenHeight);
  // The first of "Windows", "Macintosh", "iOS" and "Android" that the system's description
  // holds, kept once found; empty when it holds none.
  static std::string os();
  static bool isDesktop();
  // A touch screen is reported, or no physical keyboard is; asked anew each time.
  static bool hasTouchscreen();
  // The device's identifier, asked once and kept.
  static std::string udid();

 private:
  // The kept answers.
  struct Fields {
    double screenInches = 0;
    std::string _os;
    std::string _udid;
  };
  static Fields& fields();
};

}  // namespace toolkit
