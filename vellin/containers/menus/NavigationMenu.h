#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "platform/time/TimerQueue.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/interfaces/INavigationButton.h"

namespace vellin {

// A controller that turns its navigation buttons into links to other content movies. Once its
// parts are in place a subclass gives each button its target and starts the buttons' coming
// in: one button every 200 ms, bottom first, each clickable from the moment it has come in. A
// click loads the button's target.
class NavigationMenu : public platform::Classed<NavigationMenu, ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Stops bringing buttons in, then empties the clip.
  void destroy() override;

 protected:
  // Collects the navigation buttons among the children, in display order, then sets their paths.
  void initWithComponents() override;
  // Gives each button its target and then calls startButtonsAnimation; nothing here, so a bare
  // menu never becomes clickable.
  virtual void setButtonPaths() {}
  // Brings the buttons in, one every 200 ms, the first 200 ms from now; without buttons nothing
  // is started.
  void startButtonsAnimation();
  // One tick: the next button starts answering clicks and comes in.
  void animateButton();
  // Loads the target of the button that sent the click.
  void buttonClicked(platform::Event& event);

  std::vector<std::shared_ptr<INavigationButton>> buttons;

 private:
  static constexpr double kButtonIntervalMs = 200;

  void stopTimer();

  std::size_t index_ = 0;
  platform::TimerId intervalID_ = 0;
};

}  // namespace vellin
