/*
 * Drives a single video surface through static calls that share one Fields record. init picks the
 * surface and puts it on the stage; the surface's "initialized" event then leads to svReady, which
 * takes it off again and opens the gate that loading, playing, stopping, pausing and resetting
 * check. A load puts the surface back without starting it. Play goes through a timer, while stop
 * and pause act at once. The surface's end-of-video event and clicks on the stage both end in
 * notifyObserversForEvent.
 */
#include "toolkit/display/video/VideoManager.h"

#include <algorithm>
#include <iostream>

#include "platform/base/Lifetime.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoPlanes.h"
#include "toolkit/display/video/RVideo.h"
#include "toolkit/display/video/SVideo.h"

namespace toolkit {

using platform::Event;
using platform::Listener;

namespace {

// A delayed play gives the surface's stream time to open before the picture is wanted.
constexpr double kPlayDelayMs = 200;

}  // namespace

VideoManager::Fields& VideoManager::fields() {
  return platform::currentState<Fields>();
}

const Listener& VideoManager::readyListener() {
  static const Listener listener = Listener::function(&VideoManager::svReady);
  return listener;
}

const Listener& VideoManager::finishedListener() {
  static const Listener listener = Listener::function(&VideoManager::videoFinished);
  return listener;
}

const Listener& VideoManager::clickListener() {
  static const Listener listener = Listener::function(&VideoManager::svClicked);
  return listener;
}

void VideoManager::init(platform::Stage& stage, bool forceRegularVideo) {
  auto& f = fields();
  // Held weakly, so the manager does not keep the stage alive; users of it lock it first and give
  // up when it is gone.
  f._stage = std::static_pointer_cast<platform::Stage>(stage.shared_from_this());
  const bool hasPlane = platform::Runtime::current().videoPlanes().count() > 0;
  if (hasPlane && !forceRegularVideo)
    f.video = platform::Factory::make<SVideo>();
  else
    f.video = platform::Factory::make<RVideo>();
  f.observers.clear();
  // Both listeners go on before addChild, because arriving on the stage is what makes the surface
  // set itself up; added later, they could miss "initialized".
  f.video->addEventListener(VidEvent::INITIALIZED, readyListener());
  f.video->addEventListener(VidEvent::FINISHED, finishedListener());
  stage.addChild(f.video);
  std::clog << f.video->toString() << " enabled\n";
}

void VideoManager::svReady(Event&) {
  auto& f = fields();
  // The surface sets itself up again on every arrival on the stage. Left on, this listener would
  // answer the addChild in loadVideo by removing the surface just shown.
  f.video->removeEventListener(VidEvent::INITIALIZED, readyListener());
  if (auto* parent = f.video->parent())
    parent->removeChild(*f.video);
  f.isAvailable = true;
}

void VideoManager::videoFinished(Event&) {
  notifyObserversForEvent(VidEvent::FINISHED);
}

void VideoManager::registerObserver(IVideoObserver& observer) {
  if (isRegistered(&observer))
    return;
  Observer record{&observer, std::nullopt};
  // A cross-cast: the observer interface knows nothing of lifetimes, but the concrete class may
  // also derive from Lifetime.
  if (const auto* lifetime = dynamic_cast<const platform::Lifetime*>(&observer))
    record.alive = lifetime->lifetimeToken();
  fields().observers.push_back(std::move(record));
}

void VideoManager::unregisterObserver(IVideoObserver& observer) {
  // Observers take themselves off as they go, which may be while the course ends.
  auto* f = platform::currentStateIfMade<Fields>();
  if (!f)
    return;
  std::erase_if(f->observers, [&](const Observer& record) { return record.observer == &observer; });
}

void VideoManager::clearObservers() {
  fields().observers.clear();
}

bool VideoManager::isRegistered(const IVideoObserver* observer) {
  const auto& observers = fields().observers;
  return std::any_of(observers.begin(), observers.end(),
                     [&](const Observer& record) { return record.observer == observer; });
}

void VideoManager::notifyObserversForEvent(const std::string& type) {
  // Observers register, unregister and reset the video from inside their notices.
  const auto observers = fields().observers;
  // The walk is over a copy. If A's notice takes B off and adds C to a list of A and B, B fails
  // the check below and C is not in the copy.
  for (const auto& record : observers) {
    // Compared by address only: one taken off meanwhile may be gone.
    if (!isRegistered(record.observer))
      continue;
    // Without a token the bare pointer is used. A token that no longer locks means the observer is
    // gone: it is skipped, and its record stays in the list.
    if (!record.alive) {
      record.observer->notifyForVidEvent(type);
    } else if (auto keep = record.alive->lock()) {
      record.observer->notifyForVidEvent(type);
    }
  }
}

void VideoManager::loadVideo(const std::string& source, const platform::Rect& viewport,
                             bool enableInteraction, bool isFullScreen) {
  auto& f = fields();
  auto stage = f._stage.lock();
  if (!f.isAvailable || !stage)
    return;
  // Runs on every load, so a load without interaction also takes off the click listener that an
  // earlier load put on.
  interactionEnabled(enableInteraction);
  f._viewport = viewport;
  f._isFullScreen = isFullScreen;
  // Closes a stream left from the earlier load before the surface gets its new viewport and
  // source.
  f.video->setState(VideoState::RESET);
  stage->addChild(f.video);
  f.video->activate();
  f.video->setViewport(viewport);
  f.video->setSource(source);
  notifyObserversForEvent(VidEvent::ACTIVATED);
}

void VideoManager::interactionEnabled(bool enabled) {
  auto stage = fields()._stage.lock();
  if (!stage)
    return;
  if (enabled)
    stage->addEventListener(platform::PointerEvent::CLICK, clickListener());
  else
    stage->removeEventListener(platform::PointerEvent::CLICK, clickListener());
}

void VideoManager::svClicked(Event& event) {
  const auto& viewport = fields()._viewport;
  const auto at = static_cast<platform::PointerEvent&>(event).stagePoint();
  // With no viewport set, as after a reset, no click counts.
  if (viewport && viewport->contains(at))
    notifyObserversForEvent(VidEvent::INTERACTION);
}

void VideoManager::playVideo() {
  auto& f = fields();
  if (!f.isAvailable)
    return;
  // One delayed play at a time, so that a stop or pause always cancels it.
  cancelDelayedPlay();
  // Calls at 0 ms and 150 ms leave one timer, which fires at 350 ms.
  f.timeoutID = platform::Runtime::current().timers().setTimeout(
      kPlayDelayMs, platform::Callback<void()>::function(&VideoManager::startDelayedPlay));
}

void VideoManager::startDelayedPlay() {
  fields().video->setState(VideoState::PLAYING);
}

void VideoManager::cancelDelayedPlay() {
  // timeoutID starts at 0 and is not cleared when the timer fires, so cancel is also called with
  // nothing pending.
  platform::Runtime::current().timers().cancel(fields().timeoutID);
}

void VideoManager::stopVideo() {
  setStateAtOnce(VideoState::STOPPED);
}

void VideoManager::pauseVideo() {
  setStateAtOnce(VideoState::PAUSED);
}

void VideoManager::setStateAtOnce(const VideoState& state) {
  auto& f = fields();
  if (!f.isAvailable)
    return;
  cancelDelayedPlay();
  f.video->setState(state);
}

void VideoManager::reset() {
  auto& f = fields();
  if (!f.isAvailable)
    return;
  f._viewport.reset();
  f._isFullScreen = false;
  f.video->deactivate();
  if (auto* parent = f.video->parent())
    parent->removeChild(*f.video);
  interactionEnabled(false);
  // Told last, when the surface is down and the fields are cleared: an observer asking for
  // viewport() finds none, and one that loads the next video from its notice is not undone by the
  // rest of this method.
  notifyObserversForEvent(VidEvent::DEACTIVATED);
}

const std::optional<platform::Rect>& VideoManager::viewport() {
  return fields()._viewport;
}

bool VideoManager::isFullScreen() {
  return fields()._isFullScreen;
}

}  // namespace toolkit
