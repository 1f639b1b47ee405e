#pragma once

#include <memory>
#include <string>

#include "toolkit/display/behaviours/interfaces/IModable.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/display/titlebar/QuitButton.h"
#include "vellin/interfaces/ILibraryComponent.h"
#include "vellin/interfaces/IModeResolver.h"

namespace vellin {

// The bar at the top of a content movie's pages. Its quit button opens the quit screen
// through ScreensManager (on a touch device the button is hidden instead), and when the bar
// first reaches the stage it takes its look from the mode that its resolver picks for the
// path of the content movie it belongs to. Abstract: a concrete bar's constructor sets the
// resolver and the quit screen's class.
class Titlebar : public platform::Classed<Titlebar, toolkit::CoreMC>,
                 public ILibraryComponent,
                 public toolkit::IModable {
 public:
  // Finds the quit button among the children the symbol gave the bar, then activates.
  Titlebar();

  static const platform::ClassInfo& staticClassInfo();

  // Listens for the quit button's click, or on a touch device hides the button.
  void activate() override;
  // Keeps the mode, makes the bar its owner and applies it.
  void setMode(std::shared_ptr<toolkit::IModeBehaviour> mode) override;

 protected:
  virtual void quitClicked(platform::Event& event);
  // The base hook, then the mode for the path of the movie at the root of the bar's tree.
  void initWithStage() override;

  std::shared_ptr<toolkit::IModeBehaviour> mode;
  std::shared_ptr<IModeResolver> modeResolver;
  // The full class name of the screen that the quit button opens.
  std::string quitScreenClass;
  std::shared_ptr<QuitButton> quitButton;
};

}  // namespace vellin
