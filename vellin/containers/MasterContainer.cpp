/*
 * Shows one content movie at a time beneath a button bar and turns the bar's events into
 * navigation, a refresh or a page turn. initWithStage() has to run before a movie is set or
 * removed, since it fetches the bar that those steps use. setSWF() adds the movie, and
 * swfActivated() fits the bar to it once the movie reports that it is active. removeSWF() takes it
 * off again and leaves the pointer null, which turnPage() checks.
 */
#include "vellin/containers/MasterContainer.h"

#include <cassert>

#include "course/library/Library.h"
#include "toolkit/utils/ZoomManager.h"
#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/events/ButtonBarEvent.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/NavigationManager.h"
#include "vellin/utils/RefreshManager.h"
#include "vellin/utils/SWFLoadManager.h"

namespace vellin {

MasterContainer::MasterContainer() {
  NavigationManager::init(*this);
}

MasterContainer::~MasterContainer() = default;

const platform::ClassInfo& MasterContainer::staticClassInfo() {
  static const platform::ClassInfo info("vellin.containers.MasterContainer",
                                        &CoreSWF::staticClassInfo(),
                                        {"vellin.interfaces.IMasterContainer"});
  return info;
}

platform::DisplayObject& MasterContainer::displayOf(IExternalSWF& movie) const {
  // A cast to a reference throws std::bad_cast if the movie is no display object, so callers need
  // no null check.
  return dynamic_cast<platform::DisplayObject&>(movie);
}

void MasterContainer::initWithStage() {
  CoreSWF::initWithStage();
  buttonBar =
      std::dynamic_pointer_cast<IButtonBar>(LibraryManager::getObject(tiravo::Library::BUTTONBAR));
  assert(buttonBar && "the catalogue's button bar is a bar");
  auto& bar = dynamic_cast<platform::DisplayObject&>(*buttonBar);
  bar.addEventListener(ButtonBarEvent::BUTTON_INTERACTION,
                       platform::Listener::bind(this, &MasterContainer::buttonBarRequest));
  addChild(bar.shared_from_this());
}

void MasterContainer::removeSWF() {
  if (!swf)
    return;
  // The bar is switched off first, so its buttons are inactive while the movie is taken down.
  buttonBar->deactivateAllButtons();
  removeChild(displayOf(*swf));
  // A kept movie is only deactivated so that it can be shown again; otherwise it is destroyed.
  if (SWFLoadManager::keepsMovies())
    swf->deactivate();
  else
    swf->destroy();
  swf = nullptr;
  AudioManager::clear();
}

void MasterContainer::setSWF(std::shared_ptr<IExternalSWF> value) {
  // This only overwrites the pointer, so an earlier movie must have gone through removeSWF() or it
  // stays a child.
  swf = std::move(value);
  auto& movie = displayOf(*swf);
  movie.addEventListener(platform::Event::ACTIVATE,
                         platform::Listener::bind(this, &MasterContainer::swfActivated));
  // Index 0 puts the movie behind the bar, which was added earlier.
  addChildAt(movie.shared_from_this(), 0);
  if (AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN).asBool())
    activateZoom();
}

void MasterContainer::swfActivated(platform::Event&) {
  // Heard once per showing; setSWF() adds the listener again when a movie is set anew.
  displayOf(*swf).removeEventListener(
      platform::Event::ACTIVATE, platform::Listener::bind(this, &MasterContainer::swfActivated));
  buttonBar->setupWithSWF(*swf);
  // A movie with several pages starts with only the forward button enabled.
  if (swf->numPages() > 1)
    buttonBar->updateInternalNaviButtons(false, true);
}

void MasterContainer::buttonBarRequest(platform::Event& event) {
  switch (static_cast<ButtonBarEvent&>(event).button()) {
    case ButtonBarButtons::HOME:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
      return;
    case ButtonBarButtons::BACK:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_BACK);
      return;
    case ButtonBarButtons::PREV:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_PREV);
      return;
    case ButtonBarButtons::NEXT:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_NEXT);
      return;
    case ButtonBarButtons::REFRESH:
      // Sounds stop before the components restart, so that any sound a restart begins is not cut
      // off.
      AudioManager::stopAll();
      RefreshManager::refreshRequest();
      return;
    case ButtonBarButtons::INT_PREV:
      turnPage(-1);
      return;
    case ButtonBarButtons::INT_NEXT:
      turnPage(+1);
      return;
    default:
      return;
  }
}

void MasterContainer::turnPage(int step) {
  if (!swf)
    return;
  // The page is read back after the turn to set the buttons. With three pages, a step of +1 from
  // page 2 gives page 3: back enabled, forward disabled.
  swf->gotoPage(swf->currentPage() + step);
  buttonBar->updateInternalNaviButtons(swf->currentPage() > 1,
                                       swf->currentPage() < swf->numPages());
}

void MasterContainer::activateZoom() {
  // The old manager was built for the previous movie's display object, so it is reset and
  // destroyed before a new one is made.
  if (zoomManager) {
    zoomManager->resetTarget();
    zoomManager->destroy();
    zoomManager.reset();
  }
  zoomManager = std::make_unique<toolkit::ZoomManager>(
      &displayOf(*swf),
      platform::Rect{0, 0, AppPropsManager::getProp(CommonProps::WIDTH).asNumber(),
                     AppPropsManager::getProp(CommonProps::SWF_HEIGHT).asNumber()},
      1, 2.5);
  zoomManager->activate();
}

}  // namespace vellin
