#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/events/Listening.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/IButtonBar.h"
#include "vellin/interfaces/IButtonBarButton.h"

namespace vellin {

// The engine's button bar: it pairs its bar buttons, bottom first, with the identifiers of
// `buttonsOrder`, switches them on and off, works out which of them apply to a content movie,
// and reports each use of a button as "buttonInteraction". Its symbol holds one bar button per
// identifier, stacked in that order. Abstract: a concrete bar applies the list `setupWithSWF`
// gives and draws the buttons.
class ButtonBar : public platform::Classed<ButtonBar, toolkit::CoreMC>, public IButtonBar {
 public:
  // Collects the bar buttons among the children the symbol gave the bar.
  ButtonBar();

  static const platform::ClassInfo& staticClassInfo();

  void activateButtonWithID(std::int32_t id) override;
  void deactivateButtonWithID(std::int32_t id) override;
  void deactivateAllButtons() override;
  // Home and back unless the movie's sheet disables them, previous and next where the
  // sibling exists, refresh unless disabled, both page buttons for a movie of several pages.
  // Remembered in `activeButtons`; no button is switched here.
  std::vector<std::int32_t> setupWithSWF(const IExternalSWF& movie) override;
  void updateInternalNaviButtons(bool previousOn, bool nextOn) override;

 protected:
  // `buttons` becomes every child that is a bar button, bottom first. The constructor runs
  // this base version; a subclass that finds further children does so in its own constructor.
  virtual void initButtons();
  // Listens for the button's "btnPressed" if it is a toggle, else for its "btnClicked", and
  // plays its appearing animation.
  void activateButton(std::size_t position);
  // Stops listening to the button and plays its disappearing animation.
  void deactivateButton(std::size_t position);
  // Switches each button of `buttonsOrder` on if the list holds its identifier, else off.
  void setActiveButtons(const std::vector<std::int32_t>& ids);
  // The buttons' listener: sends "buttonInteraction" for the button that sent the event.
  virtual void buttonInteraction(platform::Event& event);

  std::vector<std::shared_ptr<IButtonBarButton>> buttons;
  std::vector<std::int32_t> buttonsOrder;
  std::vector<std::int32_t> activeButtons;

 private:
  // The position of the identifier's button, or none when the bar has no such button.
  std::ptrdiff_t positionOf(std::int32_t id) const;
  void listenTo(std::size_t position, platform::Listening listen);
};

}  // namespace vellin
