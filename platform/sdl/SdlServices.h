#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ApplicationServices.h"
#include "platform/sdl/Forward.h"

namespace platform {

// Answers the command line gives in place of the system's, to try a tablet's behaviour on a
// desktop; and whether full screen is refused, to keep a window while working on the course.
struct DeviceSettings {
  std::optional<bool> touchScreen{};
  std::optional<bool> physicalKeyboard{};
  bool windowed = false;
};

// The system as the window host finds it: the platform SDL names, its touch devices, the
// display's density, the machine, and the window's full screen.
class SdlServices final : public ApplicationServices {
 public:
  SdlServices(SdlWindow& window, DeviceSettings settings);

  std::string osDescription() const override { return os_; }
  // A direct touch device among SDL's, unless the settings answer in its place.
  bool hasTouchScreen() const override;
  bool hasPhysicalKeyboard() const override;
  double pixelDensity() const override;
  std::string deviceIdentifier() const override { return deviceId_; }
  // Ignored while the settings keep the program windowed.
  void setFullScreen(bool fullScreen) override;
  bool isFullScreen() const override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

  // Takes the system's own events: quit, going to the background (and on tablets losing the
  // focus), and Escape, which leaves full screen. Others pass by untouched.
  void handleSystemEvent(const SDL_Event& event);

  // The description for a platform as SDL names it ("Mac OS X" becomes "Macintosh", the name
  // the course looks for), followed by `version` when there is one.
  static std::string describeOs(std::string_view sdlPlatform, std::string_view version);
  // Desktop systems have a physical keyboard; tablets and phones are taken to have none.
  static bool keyboardExpected(std::string_view sdlPlatform);
  // Whether any of the touch devices is a touch screen: only a direct one is, the fingers
  // touching what they act on. Trackpads and pens' tablets report indirect touches.
  static bool anyTouchScreen(const std::vector<SDL_TouchDeviceType>& devices);
  // A stable identifier made from the machine's own id, which it does not reveal.
  static std::string identifierFrom(std::string_view machineId);

 private:
  void enterBackground();

  SdlWindow& window_;
  DeviceSettings settings_;
  std::string platform_;
  std::string os_;
  std::string deviceId_;
  bool quit_ = false;
  bool inBackground_ = false;
};

}  // namespace platform
