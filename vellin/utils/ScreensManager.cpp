#include "vellin/utils/ScreensManager.h"

#include <cassert>

#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/display/screens/Screen.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

ScreensManager::Fields& ScreensManager::fields() {
  return platform::currentState<Fields>();
}

const platform::Listener& ScreensManager::terminateListener() {
  // One listener object, so that the one added is the one removed.
  static const auto listener = platform::Listener::function(&ScreensManager::terminateScreen);
  return listener;
}

void ScreensManager::addScreen(const std::string& screenClass) {
  auto& f = fields();
  if (!f.activeScreen.expired())
    return;
  auto main = f.main.lock();
  if (!main) {
    main = AppPropsManager::getProp(CommonProps::MAIN).as<platform::Container>();
    f.main = main;
  }
  assert(main && "screens open only while the application runs");
  auto screen =
      std::dynamic_pointer_cast<Screen>(platform::Runtime::current().classes().make(screenClass));
  assert(screen && "the screen class is a screen");
  f.activeScreen = screen;
  main->addChild(screen);
  screen->activate();
  screen->animationInit();
}

void ScreensManager::removeScreen() {
  auto screen = fields().activeScreen.lock();
  if (!screen)
    return;
  screen->animationTerminate();
  screen->addEventListener(platform::Event::DEACTIVATE, terminateListener());
}

void ScreensManager::terminateScreen(platform::Event&) {
  auto& f = fields();
  auto screen = f.activeScreen.lock();
  assert(screen && "only the shown screen is listened to");
  screen->removeEventListener(platform::Event::DEACTIVATE, terminateListener());
  if (auto main = f.main.lock())
    main->removeChild(*screen);
  screen->destroy();
  f.activeScreen.reset();
}

}  // namespace vellin
