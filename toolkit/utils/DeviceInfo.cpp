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

bool DeviceInfo::isTablet(double screenWidth, double screenHeight) {
  if (screenInches == 0) {
    const double inches = std::hypot(screenWidth, screenHeight) / services().pixelDensity();
    screenInches = std::round(inches * 100) / 100;
  }
  return screenInches >= MIN_SCREEN_SIZE;
}

std::string DeviceInfo::os() {
  if (!_os.empty())
    return _os;
  const auto description = services().osDescription();
  for (const char* name : {OS::WINDOWS, OS::MAC, OS::IOS, OS::ANDROID}) {
    if (description.find(name) != std::string::npos)
      return _os = name;
  }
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
  if (_udid.empty())
    _udid = services().deviceIdentifier();
  return _udid;
}

}  // namespace toolkit
