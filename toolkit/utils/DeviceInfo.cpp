/*
 * Answers questions about the device from the host's services. Screen size, system name and
 * identifier are kept in fields fetched from the current runtime state, while touch input is asked
 * for on every call.
 */
#include "toolkit/utils/DeviceInfo.h"

#include <cmath>

#include "platform/runtime/ApplicationServices.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/consts/OS.h"

namespace toolkit {

namespace {

platform::ApplicationServices& services() {
  return platform::Runtime::current().services();
}

}  // namespace

DeviceInfo::Fields& DeviceInfo::fields() {
  return platform::currentState<Fields>();
}

bool DeviceInfo::isTablet(double screenWidth, double screenHeight) {
  auto& f = fields();
  // Zero stands for not measured yet. At 160 pixels per inch, 1280 by 800 gives 1509.4 / 160, kept
  // as 9.43. Rounding comes before the comparison, so 6.896 inches counts as 6.9.
  if (f.screenInches == 0) {
    const double inches = std::hypot(screenWidth, screenHeight) / services().pixelDensity();
    f.screenInches = std::round(inches * 100) / 100;
  }
  return f.screenInches >= MIN_SCREEN_SIZE;
}

std::string DeviceInfo::os() {
  auto& f = fields();
  if (!f._os.empty())
    return f._os;
  const auto description = services().osDescription();
  for (const char* name : {OS::WINDOWS, OS::MAC, OS::IOS, OS::ANDROID}) {
    if (description.find(name) != std::string::npos)
      return f._os = name;
  }
  // Nothing is kept here, so the next call searches the description again.
  return {};
}

bool DeviceInfo::isDesktop() {
  const auto system = os();
  return system == OS::WINDOWS || system == OS::MAC;
}

bool DeviceInfo::hasTouchscreen() {
  return services().hasTouchScreen() || !services().hasPhysicalKeyboard();
}

std::string DeviceInfo::udid() {
  auto& f = fields();
  if (f._udid.empty())
    f._udid = services().deviceIdentifier();
  return f._udid;
}

}  // namespace toolkit
