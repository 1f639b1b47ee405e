#pragma once

#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/events/EventDispatcher.h"

namespace vellin {

class Screen;

// Shows modal screens on top of the whole application, one at a time. A screen counts as
// shown from addScreen until it reports, with the deactivation event, that it has finished
// going out; then it is removed and destroyed. Neither the screen nor the application is kept
// alive here: the application owns the screen while it is shown.
class ScreensManager {
 public:
  ScreensManager() = delete;

  // Makes a screen of the class (a full class name, made through the class registry so it gets
  // its drawn symbol), puts it above every child of the application (the "main" prop),
  // activates it and brings it in. Nothing while a screen is shown or still going out.
  static void addScreen(const std::string& screenClass);
  // Sends the shown screen out and waits for its deactivation event; nothing without a screen.
  static void removeScreen();

 private:
  // The shown screen's deactivation: it is taken off the application and destroyed.
  static void terminateScreen(platform::Event& event);
  static const platform::Listener& terminateListener();

  // The manager's fields, kept for the running course.
  struct Fields {
    std::weak_ptr<Screen> activeScreen;
    std::weak_ptr<platform::Container> main;
  };
  static Fields& fields();
};

}  // namespace vellin
