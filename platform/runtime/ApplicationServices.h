#pragma once

#include <functional>
#include <string>

namespace platform {

// What the program asks of the system it runs on. The window host answers from the real
// system; the headless host answers what a test sets.
class ApplicationServices {
 public:
  virtual ~ApplicationServices() = default;

  // A description of the operating system, such as "Linux 6.1" or "Windows 10".
  virtual std::string osDescription() const = 0;
  virtual bool hasTouchScreen() const = 0;
  virtual bool hasPhysicalKeyboard() const = 0;
  virtual double pixelDensity() const = 0;
  // Stable for one machine.
  virtual std::string deviceIdentifier() const = 0;

  virtual void setFullScreen(bool fullScreen) = 0;
  virtual bool isFullScreen() const = 0;
  // Ends the program after the current event.
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;

  // The application was sent to the background. It travels on this channel only, never as a
  // display-object event.
  void onDeactivated(std::function<void()> handler) { deactivated_ = std::move(handler); }

 protected:
  void notifyDeactivated() {
    if (deactivated_)
      deactivated_();
  }

 private:
  std::function<void()> deactivated_;
};

}  // namespace platform
