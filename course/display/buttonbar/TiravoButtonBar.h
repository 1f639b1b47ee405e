#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/buttonbar/ButtonBar.h"

namespace tiravo {

class ButtonBarNaviButton;
class SubMenuButton;
class TiravoAudioPlayer;

// The course's button bar. To the engine's seven buttons it adds the audio-player button, and
// it owns the course's one audio player: the player joins the bar for movies with page audio
// and the button opens and closes it. A sub-menu button raises the bar to show four section
// buttons, each leading to the home movie of a section folder, unless the application sheet
// switches the sub-menu off.
class TiravoButtonBar : public platform::Classed<TiravoButtonBar, vellin::ButtonBar> {
 public:
  // Collects its buttons, stands at its closed height, adds the audio-player identifier and
  // makes the audio player through the class registry (so it gets its drawing), which becomes
  // the sound manager's player; the player is not yet a child.
  TiravoButtonBar();

  static const platform::ClassInfo& staticClassInfo();

  // The base list, plus the audio-player button when the movie has an "audio" prop, which also
  // brings the player (closed) into the bar; without one the player is closed and taken out.
  // Exactly the listed buttons are switched on.
  std::vector<std::int32_t> setupWithSWF(const vellin::IExternalSWF& movie) override;

 protected:
  // The bar buttons, then the sub-menu button and the section buttons, whose clicks the bar
  // hears.
  void initButtons() override;
  // The audio-player button opens a closed player and closes an open one; every button is
  // then reported as the base does.
  void buttonInteraction(platform::Event& event) override;

 private:
  static constexpr double Y_DEFAULT = 645;
  static constexpr double Y_SUBMENU = 565;
  static constexpr std::array<const char*, 4> NAVI_BUTTONS_PATHS = {
      "{Games}", "{Songs}", "{Letter Sounds}", "{Picture Dictionary}"};

  void subMenuRequest(platform::Event& event);
  // Asks for the home movie of the clicked button's section and closes the sub-menu.
  void naviButtonClicked(platform::Event& event);
  // Slides the bar up or down in 0.4 s, hides or shows the bar buttons and comes to the top.
  void setSubMenuVisibility(bool open);
  // The bar buttons, and the player when it is open.
  void setButtonsVisibility(bool visible);
  void handleAudioPlayer(bool on);

  std::shared_ptr<SubMenuButton> subMenuButton;
  bool subMenuVisible = false;
  std::vector<std::shared_ptr<ButtonBarNaviButton>> naviButtons;
  std::shared_ptr<TiravoAudioPlayer> audioPlayer;
};

}  // namespace tiravo
