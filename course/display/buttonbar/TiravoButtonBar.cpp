/*
 * Extends the base button bar with a sliding submenu of section buttons and with the audio player.
 * Opening the submenu hides the ordinary buttons and moves the bar; choosing a section loads its
 * movie and closes the submenu. For each movie, setupWithSWF decides whether the audio button is
 * offered and whether the player is a child of the bar. The player is created once and kept by the
 * bar, and the audio button switches it on and off.
 */
#include "course/display/buttonbar/TiravoButtonBar.h"

#include <algorithm>
#include <string>

#include "course/display/audioplayer/TiravoAudioPlayer.h"
#include "course/display/buttonbar/buttons/ButtonBarNaviButton.h"
#include "course/display/buttonbar/buttons/SubMenuButton.h"
#include "platform/display/Container.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/NavigationManager.h"

namespace tiravo {

using platform::Listener;
using toolkit::ButtonEvent;
using vellin::AppPropsManager;
using vellin::ButtonBarButtons;
using vellin::CommonProps;

namespace {
constexpr double kSlideSeconds = 0.4;
}  // namespace

TiravoButtonBar::TiravoButtonBar() {
  // The base constructor can only run its own collection; the full one runs here.
  initButtons();
  setY(Y_DEFAULT);
  // Entries of buttonsOrder and buttons are matched by index, and buttonInteraction uses this
  // entry to find the audio button.
  buttonsOrder.push_back(ButtonBarButtons::AUDIOPLAYER);
  audioPlayer = platform::Runtime::current().classes().makeByOwnName<TiravoAudioPlayer>();
  // The player registered itself before any owner of it existed; from now on the sound manager
  // follows it through the bar's own pointer.
  vellin::AudioManager::setAudioPlayer(audioPlayer);
}

const platform::ClassInfo& TiravoButtonBar::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.buttonbar.TiravoButtonBar",
                                        &vellin::ButtonBar::staticClassInfo());
  return info;
}

void TiravoButtonBar::initButtons() {
  ButtonBar::initButtons();
  const auto onSubMenu = Listener::bind(this, &TiravoButtonBar::subMenuRequest);
  subMenuButton = getFirstChildOfType<SubMenuButton>();
  // A drawing may lack this button; the section buttons are still set up.
  if (subMenuButton)
    subMenuButton->addEventListener(ButtonEvent::CLICKED, onSubMenu);
  // Emptied first, so that a repeated call does not list a section button twice.
  naviButtons.clear();
  collectChildrenToVector(naviButtons);
  const auto onSection = Listener::bind(this, &TiravoButtonBar::naviButtonClicked);
  for (const auto& button : naviButtons)
    button->addEventListener(ButtonEvent::CLICKED, onSection);
}

void TiravoButtonBar::subMenuRequest(platform::Event&) {
  setSubMenuVisibility(!subMenuVisible);
}

void TiravoButtonBar::naviButtonClicked(platform::Event& event) {
  const auto sender = std::find_if(naviButtons.begin(), naviButtons.end(), [&](const auto& button) {
    // The cast brings the button to the type used for event targets, so both sides compare as the
    // same kind of pointer.
    return static_cast<platform::EventDispatcher*>(button.get()) == event.target();
  });
  const auto position = static_cast<std::size_t>(sender - naviButtons.begin());
  // A drawing with more section buttons than sections leaves the extra ones without a target.
  if (position >= NAVI_BUTTONS_PATHS.size())
    return;
  // The section's entry is the middle part of the path: a folder "movies", a section "intro" and a
  // file "main.swf" would give "movies/intro/main.swf".
  vellin::NavigationManager::loadSWFWithPath(
      AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText() + "/" +
      NAVI_BUTTONS_PATHS[position] + "/" +
      AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText());
  setSubMenuVisibility(false);
}

void TiravoButtonBar::setSubMenuVisibility(bool open) {
  subMenuVisible = open;
  platform::Runtime::current().tweens().to(weak_from_this(), kSlideSeconds,
                                           {{"y", open ? Y_SUBMENU : Y_DEFAULT}});
  setButtonsVisibility(!open);
  // Moves the bar above its siblings, on opening and closing alike; among 4 children it gets index
  // 3. A bar without a parent skips this.
  if (auto* holder = parent())
    holder->setChildIndex(*this, holder->numChildren() - 1);
}

void TiravoButtonBar::setButtonsVisibility(bool visible) {
  // The buttons are held by a type that is not a display object, hence the cast across. The
  // reference form throws std::bad_cast if a button is not one.
  for (const auto& button : buttons)
    dynamic_cast<platform::DisplayObject&>(*button).setVisible(visible);
  // A player that is switched off is left alone, so closing the submenu does not make it visible.
  if (audioPlayer->isActivated())
    audioPlayer->setVisible(visible);
}

std::vector<std::int32_t> TiravoButtonBar::setupWithSWF(const vellin::IExternalSWF& movie) {
  auto list = ButtonBar::setupWithSWF(movie);
  // The movie's audio property alone decides: if it is none, the button is left out and the player
  // is switched off and removed.
  const bool hasAudio = !movie.getProp(CommonProps::AUDIO).isNone();
  if (hasAudio)
    list.push_back(ButtonBarButtons::AUDIOPLAYER);
  activeButtons = list;
  handleAudioPlayer(hasAudio);
  setActiveButtons(list);
  return list;
}

void TiravoButtonBar::buttonInteraction(platform::Event& event) {
  const auto audioButton = static_cast<std::size_t>(
      std::find(buttonsOrder.begin(), buttonsOrder.end(), ButtonBarButtons::AUDIOPLAYER) -
      buttonsOrder.begin());
  // The bound covers a drawing with fewer buttons than buttonsOrder has entries.
  if (audioButton < buttons.size() &&
      dynamic_cast<platform::EventDispatcher*>(buttons[audioButton].get()) == event.target()) {
    if (audioPlayer->isActivated()) {
      audioPlayer->deactivate();
    } else {
      audioPlayer->activate();
    }
  }
  // Runs for the audio button too, after the player has been switched.
  ButtonBar::buttonInteraction(event);
}

void TiravoButtonBar::handleAudioPlayer(bool on) {
  if (on) {
    // Being a child does not start the player; it is activated by a press of the audio button.
    addChild(audioPlayer);
    return;
  }
  // Deactivating also stops the sound, so the narration does not run on into a movie without
  // audio.
  audioPlayer->deactivate();
  // The player is not a child until a movie with audio has been set up, so the parent is checked
  // before removal.
  if (audioPlayer->parent() == this)
    removeChild(*audioPlayer);
}

}  // namespace tiravo
