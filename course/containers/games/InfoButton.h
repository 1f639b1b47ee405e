#pragma once

#include <memory>
#include <string>

#include "platform/display/Classed.h"
#include "platform/display/TextField.h"
#include "toolkit/display/components/buttons/CoreButton.h"

namespace tiravo {

// A game's instruction card: the library's card art with one text field. It flips in when
// activated and flips out when the learner lets go of a press, on the card or anywhere else,
// and then sends "complete". It has a single look: states change nothing.
class InfoButton : public platform::Classed<InfoButton, toolkit::CoreButton> {
 public:
  // Finds the card's text field; transparent and turned away (-110 degrees about the
  // horizontal axis) until activated.
  InfoButton();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the text centred on the card's origin.
  void setLabel(const std::string& text);
  // Takes presses from now on, shows at once and flips in over 1.6 s.
  void activate() override;
  // Takes no more presses and flips out over 0.6 s, then sends "complete".
  void deactivate() override;
  void setState(const toolkit::ButtonState& state) override;
  void destroy() override;

 protected:
  // The base's release (it sends "btnClicked"), then the flip out.
  void mouseReleased(platform::Event& event) override;

 private:
  void flippedOut();

  std::shared_ptr<platform::TextField> field;
};

}  // namespace tiravo
