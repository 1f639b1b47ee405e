/*
 * Adds page audio and the opening of the home movie to the engine's master container. A newly
 * activated movie and a turn of its pages both end in the same step, which points the player and
 * the button bar at the current page.
 */
#include "course/containers/TiravoMasterContainer.h"

#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/events/ButtonBarEvent.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/NavigationManager.h"
#include "vellin/utils/PageAudio.h"

namespace tiravo {

using vellin::AudioManager;
using vellin::ButtonBarButtons;

const platform::ClassInfo& TiravoMasterContainer::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.TiravoMasterContainer",
                                        &MasterContainer::staticClassInfo());
  return info;
}

void TiravoMasterContainer::initWithStage() {
  MasterContainer::initWithStage();
  vellin::NavigationManager::commonLocationRequest(vellin::NavigationManager::LOCATION_HOME);
}

void TiravoMasterContainer::swfActivated(platform::Event& event) {
  MasterContainer::swfActivated(event);
  followPageAudio();
}

void TiravoMasterContainer::buttonBarRequest(platform::Event& event) {
  MasterContainer::buttonBarRequest(event);
  // The cast is unchecked: this handler must be given button bar events alone.
  const auto button = static_cast<vellin::ButtonBarEvent&>(event).button();
  if (button != ButtonBarButtons::INT_PREV && button != ButtonBarButtons::INT_NEXT)
    return;
  // The base part has handled the request by now, so the old sounds stop before the track is
  // chosen.
  AudioManager::stopAll();
  followPageAudio();
}

void TiravoMasterContainer::followPageAudio() {
  if (swf)
    vellin::PageAudio::follow(*swf, *buttonBar);
}

}  // namespace tiravo
