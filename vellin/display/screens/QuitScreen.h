#pragma once

#include <memory>

#include "platform/events/Listening.h"
#include "toolkit/interfaces/IButton.h"
#include "vellin/display/screens/Screen.h"

namespace vellin {

// Asks whether to leave the application. Its symbol holds two plain buttons, yes below no:
// yes ends the application at once; no sends the screen out through ScreensManager, and once
// its animation has ended the screen reports its deactivation, on which the manager removes
// it. Abstract: a concrete screen draws the question and sets the animation.
class QuitScreen : public platform::Classed<QuitScreen, Screen> {
 public:
  // Finds the two buttons among the children the symbol gave the screen.
  QuitScreen();

  static const platform::ClassInfo& staticClassInfo();

  // Listens for the clicks of both buttons.
  void activate() override;
  // Stops listening to both buttons.
  void deactivate() override;

 protected:
  // Activates and comes in, each time the screen reaches the stage; the base hook, which
  // would run only once, is not called.
  void initWithStage() override;
  // Yes: the application quits. No: the screen goes out and waits for its animation's end.
  virtual void buttonClicked(platform::Event& event);

  std::shared_ptr<toolkit::IButton> yesButton;
  std::shared_ptr<toolkit::IButton> noButton;

 private:
  void listenToButtons(platform::Listening listen);
  void animationComplete(platform::Event& event);
};

}  // namespace vellin
