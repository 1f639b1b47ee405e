#pragma once

#include "platform/events/Listening.h"
#include "toolkit/display/core/CoreMC.h"
#include "toolkit/enum/states/ButtonState.h"
#include "toolkit/interfaces/IButton.h"

namespace toolkit {

// The base of the frame-based buttons: frame 1 shows the up look, frame 2 the down look, frame
// 3 the disabled look. A press shows DOWN (a toggle flips between UP and DOWN) and waits for the
// release, over the button or outside it alike; on the release a plain button goes UP and sends
// "btnClicked", a toggle keeps its state and sends "btnPressed". The button as a whole is the
// target of every press. Abstract: only subclasses are made.
class CoreButton : public platform::Classed<CoreButton, CoreMC>, public IButton {
 public:
  // Turns pointer input to the children off.
  CoreButton();

  static const platform::ClassInfo& staticClassInfo();

  // Listens for a press and shows the hand cursor; nothing when already active.
  void activate() override;
  // Stops listening for the press and both releases and drops the hand cursor; nothing when
  // already inactive.
  void deactivate() override;

  const ButtonState* state() const final { return _state; }
  // Nothing for the current state. Otherwise shows the state's frame, stopped there, and
  // activates the button, or deactivates it for DISABLED.
  void setState(const ButtonState& state) override;
  bool isToggle() const final { return _isToggle; }

 protected:
  // The base hook, then UP: every button is up and active once it is on the stage.
  void initWithStage() override;
  // The press handler.
  virtual void mousePressed(platform::Event& event);
  // The handler of a release over the button and of one outside it.
  virtual void mouseReleased(platform::Event& event);

  const ButtonState* _state = nullptr;
  // Set by a toggle subclass's constructor.
  bool _isToggle = false;

 private:
  void listenForPress(platform::Listening listen);
  void listenForReleases(platform::Listening listen);
};

}  // namespace toolkit
