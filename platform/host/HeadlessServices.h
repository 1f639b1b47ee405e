#pragma once

#include <string>

#include "platform/runtime/ApplicationServices.h"

namespace platform {

// The system as a test describes it: every answer is a field the test may set.
class HeadlessServices final : public ApplicationServices {
 public:
  std::string osDescription() const override { return os; }
  bool hasTouchScreen() const override { return touchScreen; }
  bool hasPhysicalKeyboard() const override { return keyboard; }
  double pixelDensity() const override { return density; }
  std::string deviceIdentifier() const override { return deviceId; }
  void setFullScreen(bool on) override { fullScreen_ = on; }
  bool isFullScreen() const override { return fullScreen_; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

  // Sends the application-deactivated notice, as a system would on going to the background.
  void deactivate() { notifyDeactivated(); }

  std::string os = "Linux";
  bool touchScreen = false;
  bool keyboard = true;
  double density = 96;
  std::string deviceId = "headless";

 private:
  bool fullScreen_ = false;
  bool quit_ = false;
};

}  // namespace platform
