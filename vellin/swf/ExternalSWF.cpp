/*
 * Runs a content movie from its arrival on the stage to its pages, either by itself or inside the
 * course. The first showing goes through setup, the path manager and, when the movie runs by
 * itself, the library load, and then reaches initWithLibrary, which activates the movie and shows
 * page 1. Once a props sheet is held, a later showing goes straight to initWithLibrary. Only a
 * movie running by itself makes its own button bar, whose events turn the pages. Deactivating
 * rewinds the movie and waits for the next showing.
 */
#include "vellin/swf/ExternalSWF.h"

#include <cassert>

#include "course/library/Library.h"
#include "platform/display/Stage.h"
#include "platform/runtime/ApplicationServices.h"
#include "platform/runtime/Runtime.h"
#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/events/ButtonBarEvent.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/PageAudio.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {

ExternalSWF::ExternalSWF() = default;

const platform::ClassInfo& ExternalSWF::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.swf.ExternalSWF", &CoreSWF::staticClassInfo(),
      {"vellin.interfaces.IExternalSWF", "vellin.interfaces.IMainApplication"},
      /*isAbstract=*/true);
  return info;
}

// The path manager is made in setup; until then the paths are empty and isFirst and isLast are
// both false.
std::string ExternalSWF::path() const {
  return pathManager ? pathManager->path() : std::string();
}

std::string ExternalSWF::pathToParent() const {
  return pathManager ? pathManager->pathToParent() : std::string();
}

std::string ExternalSWF::pathToPrevious() const {
  return pathManager ? pathManager->pathToPrevious() : std::string();
}

std::string ExternalSWF::pathToNext() const {
  return pathManager ? pathManager->pathToNext() : std::string();
}

bool ExternalSWF::isFirst() const {
  return pathManager && pathManager->isFirst();
}

bool ExternalSWF::isLast() const {
  return pathManager && pathManager->isLast();
}

PropValue ExternalSWF::getProp(const std::string& prop) const {
  // A movie without a props sheet answers none for every key instead of failing.
  return props ? props->getProp(prop) : PropValue();
}

void ExternalSWF::initWithStage() {
  CoreSWF::initWithStage();
  if (props)
    initWithLibrary();
  else
    setup();
}

void ExternalSWF::setup() {
  auto* stage = this->stage();
  // Directly on the stage the movie is its own application; under any other parent it leaves the
  // stage settings alone.
  isIndividual = parent() == stage;
  if (isIndividual) {
    applyStageSettings();
    AppPropsManager::setProp(CommonProps::STAGE_REF, stage->shared_from_this());
    setBounds(setting(CommonProps::WIDTH), setting(CommonProps::SWF_HEIGHT));
  }
  setBackground(setting(CommonProps::WIDTH), setting(CommonProps::HEIGHT));
  props = getProps();
  // Frame 1 comes before the first page and page n stands on frame n + 1, so 5 frames make 4
  // pages.
  _numPages = numFrames() - 1;
  pathManager = std::make_unique<SWFPathManager>();
  pathManager->init(loaderURL_,
                    platform::Callback<void()>::bind(this, &ExternalSWF::pathPropertiesSet));
}

std::shared_ptr<IProps> ExternalSWF::getProps() {
  auto sheet = getFirstChildOfType<IProps>();
  // The sheet is only data, so it leaves the display list; the returned pointer keeps it alive.
  if (sheet)
    removeChild(dynamic_cast<platform::DisplayObject&>(*sheet));
  return sheet;
}

void ExternalSWF::pathPropertiesSet() {
  // Inside the course no library is loaded from here and the start goes straight on.
  if (!isIndividual) {
    initWithLibrary();
    return;
  }
  // The library's address is the root path with the sheet's library entry appended, so the root
  // must be known by now.
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, pathManager->pathToRoot());
  loadLibrary(pathManager->pathToRoot() + AppPropsManager::getProp(CommonProps::LIBRARY).asText());
}

void ExternalSWF::initWithLibrary() {
  CoreSWF::initWithLibrary();
  AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, pathManager->path());
  activate();
}

void ExternalSWF::activate() {
  CoreSWF::activate();
  // The bar has to exist before gotoPage, which updates it for the page shown.
  initComponents();
  gotoPage(1);
  platform::Event activated(platform::Event::ACTIVATE);
  dispatchEvent(activated);
}

void ExternalSWF::initComponents() {
  if (!isIndividual)
    return;
  AppPropsManager::setProp(CommonProps::MAIN, shared_from_this());
  buttonBar =
      std::dynamic_pointer_cast<IButtonBar>(LibraryManager::getObject(tiravo::Library::BUTTONBAR));
  assert(buttonBar && "the catalogue's button bar is a bar");
  barObject().addEventListener(ButtonBarEvent::BUTTON_INTERACTION,
                               platform::Listener::bind(this, &ExternalSWF::buttonBarRequest));
  buttonBar->setupWithSWF(*this);
  addChild(barObject().shared_from_this());
}

platform::DisplayObject& ExternalSWF::barObject() const {
  return dynamic_cast<platform::DisplayObject&>(*buttonBar);
}

void ExternalSWF::buttonBarRequest(platform::Event& event) {
  switch (static_cast<ButtonBarEvent&>(event).button()) {
    case ButtonBarButtons::REFRESH:
      RefreshManager::refreshRequest();
      return;
    case ButtonBarButtons::INT_PREV:
      gotoPage(_currentPage - 1);
      AudioManager::stopAll();
      return;
    case ButtonBarButtons::INT_NEXT:
      gotoPage(_currentPage + 1);
      AudioManager::stopAll();
      return;
    default:
      return;
  }
}

void ExternalSWF::gotoPage(int toPage) {
  // Going forward jumps straight to the frame. Going back, or to the same page, steps through from
  // frame 1: from page 3 to page 2 it visits frames 1, 2 and 3. That is why gotoPage(1) on page 1
  // starts the page over.
  if (toPage > _currentPage) {
    gotoAndStop(toPage + 1);
  } else {
    for (int frame = 1; frame <= toPage + 1; ++frame)
      gotoAndStop(frame);
  }
  // Read back from the clip, so the page number follows the frame really reached.
  _currentPage = currentFrame() - 1;
  if (buttonBar)
    setupForNewPage();
}

void ExternalSWF::setupForNewPage() {
  // On page 1 of 4 the previous button gets false and the next button true; on page 4 it is the
  // reverse.
  buttonBar->updateInternalNaviButtons(_currentPage > 1, _currentPage < _numPages);
  // Adding the bar again brings it above whatever the new frame has placed.
  addChild(barObject().shared_from_this());
  PageAudio::follow(*this, *buttonBar);
}

void ExternalSWF::deactivate() {
  CoreSWF::deactivate();
  gotoPage(1);
  AudioManager::stopAll();
  // Coming back to the stage then runs shownAgain, which removes this listener so that each
  // deactivation adds it afresh.
  addEventListener(platform::Event::ADDED_TO_STAGE,
                   platform::Listener::bind(this, &ExternalSWF::shownAgain));
}

void ExternalSWF::shownAgain(platform::Event&) {
  // The stage hook's slot is taken back here, so the base hook finds nothing to remove.
  removeEventListener(platform::Event::ADDED_TO_STAGE,
                      platform::Listener::bind(this, &ExternalSWF::shownAgain));
  initWithStage();
}

void ExternalSWF::quit() {
  platform::Runtime::current().services().quit();
}

}  // namespace vellin
