/*
 * Connects the quit button to the quit screen and picks the bar's look. The button is wired during
 * construction, while the mode waits for the stage hook, because it depends on the movie at the
 * root and on the resolver that a concrete constructor sets.
 */
#include "vellin/display/titlebar/Titlebar.h"

#include <cassert>

#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/interfaces/IExternalSWF.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/ScreensManager.h"

namespace vellin {

Titlebar::Titlebar() : quitButton(getFirstChildOfType<QuitButton>()) {
  assert(quitButton && "a title bar's symbol holds a quit button");
  // The qualified call names the version that runs: a subclass's override is not reachable while
  // this base is being constructed.
  Titlebar::activate();
}

const platform::ClassInfo& Titlebar::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.display.titlebar.Titlebar", &toolkit::CoreMC::staticClassInfo(),
      {"vellin.interfaces.ILibraryComponent", "toolkit.display.behaviours.interfaces.IModable"},
      /*isAbstract=*/true);
  return info;
}

void Titlebar::activate() {
  CoreMC::activate();
  // Leaving the application is the device's business where there is a touch screen.
  if (AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN).asBool()) {
    quitButton->setVisible(false);
    return;
  }
  quitButton->addEventListener(toolkit::ButtonEvent::CLICKED,
                               platform::Listener::bind(this, &Titlebar::quitClicked));
}

void Titlebar::quitClicked(platform::Event&) {
  // The class name is read at the click, so a concrete constructor may set it after the base has
  // already activated.
  ScreensManager::addScreen(quitScreenClass);
}

void Titlebar::initWithStage() {
  CoreMC::initWithStage();
  // The root must itself be the content movie; with another root the cast gives null and the
  // assertion fails.
  const auto* movie = dynamic_cast<const IExternalSWF*>(root());
  assert(movie && "a title bar lies inside its content movie");
  assert(modeResolver && "a title bar's constructor sets its mode resolver");
  setMode(modeResolver->resolveModeFromData(movie->path()));
}

void Titlebar::setMode(std::shared_ptr<toolkit::IModeBehaviour> value) {
  mode = std::move(value);
  // The owner is set before apply, so the mode knows its bar when it takes effect. The value must
  // not be null, as it is used without a check.
  mode->setOwner(this);
  mode->apply();
}

}  // namespace vellin
