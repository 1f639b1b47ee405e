/*
 * Brings a menu's buttons in one by one on a repeating timer and passes clicks on them to the
 * navigation. index_ is the next button to bring in and intervalID_ the running timer; each tick
 * handles one button, and the tick for the last one cancels the timer. A subclass's setButtonPaths
 * has to set this going, since nothing here starts the timer by itself.
 */
#include "vellin/containers/menus/NavigationMenu.h"

#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/utils/NavigationManager.h"

namespace vellin {

namespace {

platform::TimerQueue& timers() {
  return platform::Runtime::current().timers();
}

}  // namespace

const platform::ClassInfo& NavigationMenu::staticClassInfo() {
  static const platform::ClassInfo info("vellin.containers.menus.NavigationMenu",
                                        &ControllerWithPH::staticClassInfo());
  return info;
}

void NavigationMenu::initWithComponents() {
  buttons.clear();
  collectChildrenToVector(buttons);
  setButtonPaths();
}

void NavigationMenu::startButtonsAnimation() {
  if (buttons.empty())
    return;
  intervalID_ = timers().setInterval(
      kButtonIntervalMs, platform::Callback<void()>::bind(this, &NavigationMenu::animateButton));
}

void NavigationMenu::animateButton() {
  const auto& button = buttons[index_];
  std::dynamic_pointer_cast<platform::DisplayObject>(button)->addEventListener(
      toolkit::ButtonEvent::CLICKED,
      platform::Listener::bind(this, &NavigationMenu::buttonClicked));
  button->animationInit();
  // With three buttons the third tick raises index_ to 3, which equals the size, so the timer ends
  // before index_ is used past the last button.
  if (++index_ == buttons.size())
    stopTimer();
}

void NavigationMenu::buttonClicked(platform::Event& event) {
  if (auto* button = dynamic_cast<INavigationButton*>(event.target()))
    NavigationManager::loadSWFWithPath(button->pathToNavigate());
}

void NavigationMenu::stopTimer() {
  timers().cancel(intervalID_);
  intervalID_ = 0;
}

void NavigationMenu::destroy() {
  stopTimer();
  ControllerWithPH::destroy();
}

}  // namespace vellin
