/*
 * Answers questions about the device and turns SDL's system events into quit, background and
 * full-screen changes. The constructor works out the platform name, its description and the
 * identifier once, and later calls reuse them. Touch devices, density and full-screen state are
 * instead read at the time of the call, unless the settings already answer for touch. Events come
 * in through handleSystemEvent, where inBackground_ folds repeated departures into one
 * notification until a return to the foreground or the focus clears it.
 */
#include "platform/sdl/SdlServices.h"

#include <unistd.h>

#if defined(__linux__)
#include <sys/utsname.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "platform/sdl/SdlWindow.h"

namespace platform {

namespace {

bool isTablet(std::string_view sdlPlatform) {
  return sdlPlatform == "iOS" || sdlPlatform == "Android";
}

// The kernel release on Linux; other systems' versions are not known here.
std::string osVersion(std::string_view sdlPlatform) {
#if defined(__linux__)
  utsname names{};
  if (sdlPlatform == "Linux" && uname(&names) == 0)
    return names.release;
#else
  (void)sdlPlatform;
#endif
  return {};
}

// Takes the first line of the first id file that yields a non-empty one, then falls back to the
// host name; the result is empty when all of these fail.
std::string machineId() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(file);
    std::string id;
    if (std::getline(in, id) && !id.empty())
      return id;
  }
  // Zero-filled and one byte longer than the length passed on, so the text ends in a zero even if
  // the name is cut short.
  std::array<char, 256> host{};
  if (gethostname(host.data(), host.size() - 1) == 0)
    return host.data();
  return {};
}

}  // namespace

// The window is kept by reference and must outlive this object. platform_ has to stay declared
// before os_, which is built from it, because members are initialised in declaration order.
SdlServices::SdlServices(SdlWindow& window, DeviceSettings settings)
    : window_(window),
      settings_(settings),
      platform_(SDL_GetPlatform()),
      os_(describeOs(platform_, osVersion(platform_))),
      deviceId_(identifierFrom(machineId())) {}

bool SdlServices::hasTouchScreen() const {
  if (settings_.touchScreen)
    return *settings_.touchScreen;
  std::vector<SDL_TouchDeviceType> devices;
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    devices.push_back(SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)));
  return anyTouchScreen(devices);
}

bool SdlServices::anyTouchScreen(const std::vector<SDL_TouchDeviceType>& devices) {
  return std::find(devices.begin(), devices.end(), SDL_TOUCH_DEVICE_DIRECT) != devices.end();
}

bool SdlServices::hasPhysicalKeyboard() const {
  return settings_.physicalKeyboard.value_or(keyboardExpected(platform_));
}

double SdlServices::pixelDensity() const {
  return window_.displayDpi();
}

void SdlServices::setFullScreen(bool fullScreen) {
  // Only entering is refused; a request to leave still reaches the window.
  if (fullScreen && settings_.windowed)
    return;
  window_.setFullScreen(fullScreen);
}

bool SdlServices::isFullScreen() const {
  return window_.isFullScreen();
}

void SdlServices::handleSystemEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      inBackground_ = false;
      break;
    case SDL_WINDOWEVENT:
      // A tablet's program that loses the focus has been sent away; a desktop window that
      // loses it is still in view.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && isTablet(platform_))
        enterBackground();
      else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        inBackground_ = false;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && isFullScreen())
        setFullScreen(false);
      break;
    default:
      break;
  }
}

void SdlServices::enterBackground() {
  // Tablets send both the focus loss and the move to the background; the course hears one.
  if (inBackground_)
    return;
  // Set before notifying, so a departure reported again during the notification is dropped.
  inBackground_ = true;
  notifyDeactivated();
}

std::string SdlServices::describeOs(std::string_view sdlPlatform, std::string_view version) {
  std::string description(sdlPlatform == "Mac OS X" ? "Macintosh" : sdlPlatform);
  if (!version.empty())
    description.append(" ").append(version);
  return description;
}

bool SdlServices::keyboardExpected(std::string_view sdlPlatform) {
  return !isTablet(sdlPlatform);
}

std::string SdlServices::identifierFrom(std::string_view machineId) {
  // 64-bit FNV-1a over a prefix of our own: stable, and the machine's own id is not handed out.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  const auto mix = [&hash](std::string_view text) {
    // Unsigned bytes keep values above 127 from being sign-extended into the hash's upper bits.
    for (const unsigned char c : text) {
      hash ^= c;
      hash *= 0x100000001b3ULL;
    }
  };
  mix("tiravo device ");
  mix(machineId);
  // Sixteen digits and the closing zero; small hashes are padded with zeros, so the length stays
  // 16.
  std::array<char, 17> hex{};
  std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(hash));
  return hex.data();
}

}  // namespace platform
