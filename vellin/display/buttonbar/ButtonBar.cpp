/*
 * Keeps buttons and buttonsOrder in step by position, and translates between the identifiers used
 * outside and the positions used inside. Switching a button on or off means adding or removing one
 * listener and playing the matching animation. A used button's event comes back through
 * buttonInteraction, which turns its position into the identifier and sends a ButtonBarEvent.
 * setupWithSWF only works out a list; a concrete bar has to pass it to setActiveButtons before the
 * buttons change.
 */
#include "vellin/display/buttonbar/ButtonBar.h"

#include <algorithm>
#include <cassert>

#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/enum/states/ButtonState.h"
#include "toolkit/interfaces/IButton.h"
#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/events/ButtonBarEvent.h"

namespace vellin {

namespace {

const toolkit::IButton& asButton(const IButtonBarButton& button) {
  return dynamic_cast<const toolkit::IButton&>(button);
}

// A key the movie's sheet does not set counts as not true.
bool isTrue(const PropValue& value) {
  // The type is checked first, so a value of another kind, a text for instance, never reaches
  // asBool and counts as not true.
  return value.isBool() && value.asBool();
}

}  // namespace

ButtonBar::ButtonBar()
    : buttonsOrder{ButtonBarButtons::HOME,    ButtonBarButtons::BACK,    ButtonBarButtons::PREV,
                   ButtonBarButtons::NEXT,    ButtonBarButtons::REFRESH, ButtonBarButtons::INT_PREV,
                   ButtonBarButtons::INT_NEXT} {
  ButtonBar::initButtons();
}

const platform::ClassInfo& ButtonBar::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.display.buttonbar.ButtonBar", &toolkit::CoreMC::staticClassInfo(),
      {"vellin.interfaces.IButtonBar", "vellin.interfaces.ILibraryComponent"},
      /*isAbstract=*/true);
  return info;
}

void ButtonBar::initButtons() {
  buttons.clear();
  collectChildrenToVector(buttons);
}

void ButtonBar::listenTo(std::size_t position, platform::Listening listen) {
  assert(position < buttons.size() && "the bar's symbol holds a button for every identifier");
  auto& button = dynamic_cast<platform::EventDispatcher&>(*buttons[position]);
  // Removal has to name the same event type as the adding did, so isToggle must give the same
  // answer when a button is switched off as when it was switched on.
  const char* type = asButton(*buttons[position]).isToggle() ? toolkit::ButtonEvent::PRESSED
                                                             : toolkit::ButtonEvent::CLICKED;
  const auto listener = platform::Listener::bind(this, &ButtonBar::buttonInteraction);
  if (listen == platform::Listening::On) {
    button.addEventListener(type, listener);
  } else {
    button.removeEventListener(type, listener);
  }
}

void ButtonBar::activateButton(std::size_t position) {
  listenTo(position, platform::Listening::On);
  buttons[position]->animationInit();
}

void ButtonBar::deactivateButton(std::size_t position) {
  listenTo(position, platform::Listening::Off);
  buttons[position]->animationTerminate();
}

std::ptrdiff_t ButtonBar::positionOf(std::int32_t id) const {
  // PREV stands third in the order and gives 2; an identifier the bar lacks gives -1, on which the
  // callers do nothing.
  const auto found = std::find(buttonsOrder.begin(), buttonsOrder.end(), id);
  return found == buttonsOrder.end() ? -1 : found - buttonsOrder.begin();
}

void ButtonBar::activateButtonWithID(std::int32_t id) {
  if (const auto position = positionOf(id); position >= 0)
    activateButton(static_cast<std::size_t>(position));
}

void ButtonBar::deactivateButtonWithID(std::int32_t id) {
  if (const auto position = positionOf(id); position >= 0)
    deactivateButton(static_cast<std::size_t>(position));
}

void ButtonBar::setActiveButtons(const std::vector<std::int32_t>& ids) {
  // Walks the bar's own order, so duplicates and unknown identifiers in the list have no effect. A
  // button that is already on is activated again, which starts its appearing animation once more.
  for (std::size_t position = 0; position < buttonsOrder.size(); ++position) {
    if (std::find(ids.begin(), ids.end(), buttonsOrder[position]) != ids.end()) {
      activateButton(position);
    } else {
      deactivateButton(position);
    }
  }
}

void ButtonBar::deactivateAllButtons() {
  for (std::size_t position = 0; position < buttons.size(); ++position)
    deactivateButton(position);
}

std::vector<std::int32_t> ButtonBar::setupWithSWF(const IExternalSWF& movie) {
  // A one-page movie without siblings or sheet settings gets HOME, BACK and REFRESH. With three
  // pages and a next sibling it gets HOME, BACK, NEXT, REFRESH, INT_PREV and INT_NEXT.
  std::vector<std::int32_t> list;
  if (!isTrue(movie.getProp(CommonProps::HOME_DISABLED)))
    list.push_back(ButtonBarButtons::HOME);
  if (!isTrue(movie.getProp(CommonProps::BACK_DISABLED)))
    list.push_back(ButtonBarButtons::BACK);
  if (!movie.pathToPrevious().empty())
    list.push_back(ButtonBarButtons::PREV);
  if (!movie.pathToNext().empty())
    list.push_back(ButtonBarButtons::NEXT);
  if (!isTrue(movie.getProp(CommonProps::REFRESH_DISABLED)))
    list.push_back(ButtonBarButtons::REFRESH);
  if (movie.numPages() > 1) {
    list.push_back(ButtonBarButtons::INT_PREV);
    list.push_back(ButtonBarButtons::INT_NEXT);
  }
  activeButtons = list;
  return list;
}

void ButtonBar::buttonInteraction(platform::Event& event) {
  // The cast puts both sides of the comparison in terms of the dispatcher, as the interface
  // pointer held in buttons may carry a different address for the same object. The position found
  // then picks the identifier: the button at 2 reports PREV.
  const auto sender = std::find_if(buttons.begin(), buttons.end(), [&](const auto& button) {
    return dynamic_cast<platform::EventDispatcher*>(button.get()) == event.target();
  });
  assert(sender != buttons.end() && "the bar listens to its own buttons only");
  const auto position = static_cast<std::size_t>(sender - buttons.begin());
  ButtonBarEvent interaction(
      ButtonBarEvent::BUTTON_INTERACTION,
      ButtonBarEvent::Interaction{buttonsOrder[position],
                                  asButton(**sender).state() == &toolkit::ButtonState::DOWN});
  dispatchEvent(interaction);
}

void ButtonBar::updateInternalNaviButtons(bool previousOn, bool nextOn) {
  // Both page buttons are switched on every call, whatever their state was: false and true, as for
  // the first of several pages, turns INT_PREV off and INT_NEXT on.
  if (previousOn) {
    activateButtonWithID(ButtonBarButtons::INT_PREV);
  } else {
    deactivateButtonWithID(ButtonBarButtons::INT_PREV);
  }
  if (nextOn) {
    activateButtonWithID(ButtonBarButtons::INT_NEXT);
  } else {
    deactivateButtonWithID(ButtonBarButtons::INT_NEXT);
  }
}

}  // namespace vellin
