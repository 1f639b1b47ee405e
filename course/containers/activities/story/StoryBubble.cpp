/*
 * Reads a bubble aloud and marks its items by the sound's own position. narrationStart starts the
 * sound and the ticker, update passes the position on, and either narrationComplete or
 * narrationStop halts the ticker. Being tappable is a separate state: activate and deactivate here
 * touch neither sound nor ticker.
 */
#include "course/containers/activities/story/StoryBubble.h"

#include "course/library/Library.h"
#include "platform/display/PointerEvent.h"
#include "toolkit/events/ComponentEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

StoryBubble::StoryBubble() {
  // With input off for the children, a tap on a word or picture counts as a click on the bubble
  // itself.
  setChildrenInputEnabled(false);
}

const platform::ClassInfo& StoryBubble::staticClassInfo() {
  static const platform::ClassInfo info(Library::STORY_BUBBLE,
                                        &KaraokeController::staticClassInfo());
  return info;
}

const vellin::PropertyTable& StoryBubble::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &KaraokeController::staticPropertyTable(),
      {vellin::PropertyTable::setter("audio", &StoryBubble::setAudio)});
  return table;
}

void StoryBubble::initWithComponents() {
  // Only the gathering is taken from the karaoke base; its own initWithComponents is not called.
  gatherParts();
  deactivate();
}

void StoryBubble::activate() {
  CoreMC::activate();
  setHandCursor(true);
  addEventListener(platform::PointerEvent::CLICK,
                   platform::Listener::bind(this, &StoryBubble::clicked));
}

void StoryBubble::deactivate() {
  CoreMC::deactivate();
  setHandCursor(false);
  removeEventListener(platform::PointerEvent::CLICK,
                      platform::Listener::bind(this, &StoryBubble::clicked));
}

void StoryBubble::clicked(platform::Event&) {
  toolkit::ComponentEvent selected(toolkit::ComponentEvent::SELECTED);
  // Sent before the narration starts, so a listener that silences bubbles on this event does not
  // cut off the new reading.
  dispatchEvent(selected);
  narrationStart();
}

void StoryBubble::narrationComplete() {
  // Stopped before the event goes out; in the other order, a listener restarting this bubble would
  // have its ticker stopped straight away.
  if (ticker)
    ticker->stop();
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

void StoryBubble::narrationStart() {
  vellin::AudioManager::loadSound(
      _audio, /*supressSounds=*/true, /*autoPlay=*/true, /*isGlobal=*/false,
      /*belongsToPlayer=*/false,
      vellin::AudioManager::Completion::bind(this, &StoryBubble::narrationComplete));
  if (ticker)
    ticker->start();
}

void StoryBubble::narrationStop() {
  vellin::AudioManager::stop(_audio);
  if (ticker)
    ticker->stop();
  // Comes last, once sound and ticker are stopped, so that no later tick marks the items again.
  resetItems();
}

void StoryBubble::update() {
  updateItems(static_cast<std::int32_t>(vellin::AudioManager::getPositionOfSound(_audio)));
}

void StoryBubble::setAudio(const std::string& audio) {
  _audio = audio;
}

void StoryBubble::refresh() {
  KaraokeController::refresh();
  narrationStop();
  activate();
}

void StoryBubble::destroy() {
  vellin::AudioManager::stop(_audio);
  KaraokeController::destroy();
}

}  // namespace tiravo
