/*
 * Runs the page as a chain of timers and one sound callback. startPresentation disables the items,
 * schedules the sound and starts the letter interval; the sound's completion starts the pair
 * interval, whose last tick schedules activateAll. One-shot steps go through after, which records
 * their ids so that stopEverything can cancel them on refresh and destroy.
 */
#include "course/containers/activities/listenpointrepeat/ListenPointRepeat.h"

#include "course/library/Library.h"
#include "platform/runtime/Runtime.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

platform::TimerQueue& timers() {
  return platform::Runtime::current().timers();
}

}  // namespace

const platform::ClassInfo& ListenPointRepeat::staticClassInfo() {
  static const platform::ClassInfo info(Library::LISTEN_POINT_REPEAT,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& ListenPointRepeat::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::setter("sound", &ListenPointRepeat::setSound)});
  return table;
}

void ListenPointRepeat::initWithComponents() {
  ControllerWithPH::initWithComponents();
  collectChildrenToVector(letters);
  collectChildrenToVector(images);
  collectChildrenToVector(labels);
  startPresentation();
}

// Three letters drop at 500, 1000 and 1500 ms, while the sound is requested at 800 ms, between the
// first two.
void ListenPointRepeat::startPresentation() {
  deactivateAll();
  after(kSoundDelayMs,
        platform::Callback<void()>::bind(this, &ListenPointRepeat::playLettersSound));
  startLettersAnimation();
}

// The pairs are started by the completion callback alone, so an empty name starts neither sound
// nor pairs.
void ListenPointRepeat::playLettersSound() {
  if (_sound.empty())
    return;
  vellin::AudioManager::loadSound(
      _sound, true, true, false, false,
      platform::Callback<void()>::bind(this, &ListenPointRepeat::soundFinished));
}

void ListenPointRepeat::soundFinished() {
  startImageAndLabelsAnimation();
}

void ListenPointRepeat::startLettersAnimation() {
  letterIndex = 0;
  letterIntervalID = timers().setInterval(
      kLetterPeriodMs, platform::Callback<void()>::bind(this, &ListenPointRepeat::dropLetter));
}

void ListenPointRepeat::dropLetter() {
  if (letterIndex < letters.size())
    letters[letterIndex++]->animationInit();
  // Tested again after the increment, so the tick that drops the last letter also ends the
  // interval; with no letters the first tick ends it.
  if (letterIndex >= letters.size())
    timers().cancel(letterIntervalID);
}

void ListenPointRepeat::startImageAndLabelsAnimation() {
  pairIndex = 0;
  pairIntervalID = timers().setInterval(
      kPairPeriodMs, platform::Callback<void()>::bind(this, &ListenPointRepeat::showImageAndLabel));
}

// With two pictures, counted from the end of the sound, pictures come at 3000 and 6000 ms, their
// words at 3500 and 6500, and activation at 9000.
void ListenPointRepeat::showImageAndLabel() {
  if (pairIndex < images.size()) {
    images[pairIndex]->animationInit();
    // Label i belongs to picture i; labels beyond the pictures never come.
    if (pairIndex < labels.size()) {
      // The lambda keeps its own pointer to the label, as pairIndex has moved on by the time it
      // runs.
      after(kLabelDelayMs, platform::Callback<void()>::owned(
                               *this, [label = labels[pairIndex]] { label->animationInit(); }));
    }
    ++pairIndex;
  }
  if (pairIndex >= images.size()) {
    timers().cancel(pairIntervalID);
    after(kActivationDelayMs,
          platform::Callback<void()>::bind(this, &ListenPointRepeat::activateAll));
  }
}

void ListenPointRepeat::activateAll() {
  forEachItem(&InteractiveAnimatingMC::activate);
}

void ListenPointRepeat::deactivateAll() {
  forEachItem(&InteractiveAnimatingMC::deactivate);
}

void ListenPointRepeat::forEachItem(void (InteractiveAnimatingMC::*operation)()) {
  std::vector<std::shared_ptr<InteractiveAnimatingMC>> items;
  for (const auto& item : collectChildrenToVector(items))
    (*item.*operation)();
}

void ListenPointRepeat::after(int ms, platform::Callback<void()> step) {
  // Ids of fired timers are dropped first, so the list holds pending steps and does not grow with
  // each pair or refresh.
  std::erase_if(timeoutID, [](platform::TimerId id) { return !timers().isPending(id); });
  timeoutID.push_back(timers().setTimeout(ms, std::move(step)));
}

void ListenPointRepeat::stopEverything() {
  timers().cancel(letterIntervalID);
  timers().cancel(pairIntervalID);
  for (auto id : timeoutID)
    timers().cancel(id);
  timeoutID.clear();
  if (!_sound.empty())
    vellin::AudioManager::stop(_sound);
}

// Pending steps are cancelled before the lists they work on are emptied.
void ListenPointRepeat::destroy() {
  stopEverything();
  letters.clear();
  images.clear();
  labels.clear();
  ControllerWithPH::destroy();
}

void ListenPointRepeat::refresh() {
  ControllerWithPH::refresh();
  stopEverything();
  letterIndex = 0;
  pairIndex = 0;
  startPresentation();
}

}  // namespace tiravo
