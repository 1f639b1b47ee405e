#pragma once

#include <cstdint>
#include <vector>

#include "vellin/interfaces/IExternalSWF.h"
#include "vellin/interfaces/ILibraryComponent.h"

namespace vellin {

// The strip of buttons with which the learner leaves or turns a content movie, as the engine
// knows it. Buttons are named by their `ButtonBarButtons` identifiers; the bar reports every
// use of one with a "buttonInteraction" event (`ButtonBarEvent`) and never navigates itself.
class IButtonBar : public virtual ILibraryComponent {
 public:
  // Switches the button on: the bar listens to it and it comes into view. An identifier the
  // bar has no button for changes nothing.
  virtual void activateButtonWithID(std::int32_t id) = 0;
  // Switches the button off: the bar stops listening to it and it leaves the view.
  virtual void deactivateButtonWithID(std::int32_t id) = 0;
  virtual void deactivateAllButtons() = 0;
  // The identifiers of the buttons that apply to the movie, in identifier order.
  virtual std::vector<std::int32_t> setupWithSWF(const IExternalSWF& movie) = 0;
  // Switches the previous-page and then the next-page button on or off.
  virtual void updateInternalNaviButtons(bool previousOn, bool nextOn) = 0;
};

}  // namespace vellin
