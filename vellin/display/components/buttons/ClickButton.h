#pragma once

#include "platform/display/PointerEvent.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace vellin {

// The click behaviour that the engine's simple buttons share, over the component base each
// stands on: active from the moment it exists, and while active a click on the button (on any
// child of it as well) sends "btnClicked" from the button, not bubbling. It has no state
// frames: it never changes its own frame.
template <class Base>
class ClickButton : public Base {
 public:
  ClickButton() { activate(); }

  // Listens for the click and shows the hand cursor; nothing when already active.
  void activate() override {
    if (this->_isActivated)
      return;
    this->addEventListener(platform::PointerEvent::CLICK, clickListener());
    this->setHandCursor(true);
    Base::activate();
  }
  // Stops listening for the click and drops the hand cursor; nothing when already inactive.
  void deactivate() override {
    if (!this->_isActivated)
      return;
    this->removeEventListener(platform::PointerEvent::CLICK, clickListener());
    this->setHandCursor(false);
    Base::deactivate();
  }

 protected:
  // The click handler. Subclasses act on the click and call this to send the event.
  virtual void mouseClick(platform::Event&) {
    toolkit::ButtonEvent clicked(toolkit::ButtonEvent::CLICKED);
    this->dispatchEvent(clicked);
  }

 private:
  platform::Listener clickListener() {
    return platform::Listener::bind(static_cast<ClickButton*>(this), &ClickButton::mouseClick);
  }
};

}  // namespace vellin
