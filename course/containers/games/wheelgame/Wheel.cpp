/*
 * Recomputes each label's place on a circle every frame and judges the taps on them. A deal
 * shuffles the picture list in place and hands its pictures to the labels; a tap then compares the
 * label's picture with the one the game has set. A right tap marks the label as matched only after
 * a delay, but tells the game at once through UPDATED. initWithStage() has to run first, as deals,
 * turns and taps all go through the labels it gathers.
 */
#include "course/containers/games/wheelgame/Wheel.h"

#include <algorithm>
#include <cmath>

#include "course/library/Library.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/events/ComponentEvent.h"
#include "toolkit/utils/Randomizer.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

// Not a full turn: the gap between the last label and the first is a little wider.
constexpr double kRingRadians = 6.24;
// Shorter than the game's 2 s pause between rounds, so the found label is already matched, and
// skipped by activate(), when the next round opens.
constexpr double kMatchDelaySeconds = 1.5;
// The wheel speeds up once fewer labels than this are left to find.
constexpr std::size_t kFewLabels = 5;
constexpr const char* kWrongSound = "wrong.mp3";

}  // namespace

const platform::ClassInfo& Wheel::staticClassInfo() {
  static const platform::ClassInfo info(Library::WHEEL, &ComponentWithPH::staticClassInfo());
  return info;
}

void Wheel::initWithStage() {
  ComponentWithPH::initWithStage();
  collectChildrenToVector(labels);
  for (const auto& label : labels) {
    label->addEventListener(toolkit::ButtonEvent::CLICKED,
                            platform::Listener::bind(this, &Wheel::labelSelected));
  }
  frameMS = 1000 / stage()->frameRate();
  _speed = SLOW_SPEED;
  // Eight labels, for example, lie 0.78 rad apart, and the closing gap is about 0.82.
  density = labels.empty() ? 0 : kRingRadians / static_cast<double>(labels.size());
}

void Wheel::activate() {
  ComponentWithPH::activate();
  addEventListener(platform::Event::FRAME, platform::Listener::bind(this, &Wheel::rotate));
  for (const auto& label : labels) {
    if (!label->isMatched())
      label->activate();
  }
}

void Wheel::deactivate() {
  ComponentWithPH::deactivate();
  removeEventListener(platform::Event::FRAME, platform::Listener::bind(this, &Wheel::rotate));
  for (const auto& label : labels)
    label->deactivate();
}

void Wheel::setCurrentCorrectPicture(const WheelPicture* picture) {
  _currentCorrectPicture = picture;
}

void Wheel::setLabelsPictures(std::shared_ptr<WheelPictures> pictures) {
  _labelsPictures = std::move(pictures);
  setupLabels();
}

void Wheel::setupLabels() {
  if (!_labelsPictures)
    return;
  // The game holds this same list, so its order changes there too.
  toolkit::Randomizer::randomizeCollection(*_labelsPictures);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i < _labelsPictures->size())
      labels[i]->setPicture(*(*_labelsPictures)[i]);
    labels[i]->reset();
  }
}

void Wheel::labelSelected(platform::Event& event) {
  const auto found = std::find_if(labels.begin(), labels.end(), [&event](const auto& label) {
    return label.get() == event.currentTarget();
  });
  if (found == labels.end())
    return;
  WheelLabel* label = found->get();
  // Comparing addresses is enough, because each picture is a single static object. While no
  // picture is set, every tap counts as wrong.
  if (!_currentCorrectPicture || label->picture() != _currentCorrectPicture) {
    vellin::AudioManager::loadSound(kWrongSound, /*supressSounds=*/true, /*autoPlay=*/true,
                                    /*isGlobal=*/true);
    return;
  }
  label->playAnimation();
  platform::Runtime::current().tweens().delayedCall(
      kMatchDelaySeconds,
      platform::Callback<void()>::owned(*label, [label] { label->setIsMatched(true); }));
  // The tapped label is not matched yet, so it still counts among those left.
  if (matchedCount() >= 1 && numLabelsToMatchIsLessThan(kFewLabels))
    _speed = FAST_SPEED;
  toolkit::ComponentEvent updated(toolkit::ComponentEvent::UPDATED);
  dispatchEvent(updated);
}

std::size_t Wheel::matchedCount() const {
  return static_cast<std::size_t>(std::count_if(
      labels.begin(), labels.end(), [](const auto& label) { return label->isMatched(); }));
}

// With eight labels the fifth right tap is the first to pass: 8 - 4 = 4. labelSelected() also asks
// for one matched label, so a wheel of four still starts slowly and speeds up at its second find.
bool Wheel::numLabelsToMatchIsLessThan(std::size_t count) const {
  return labels.size() - matchedCount() < count;
}

void Wheel::rotate(platform::Event&) {
  ++counter;
  // Frames count only while the wheel is active. 50 frames of 40 ms give t = 2000, which puts
  // label 0 at 0.6 rad at the lower speed.
  const double t = std::trunc(counter * frameMS);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double angle = t * _speed + static_cast<double>(i) * density;
    labels[i]->setX(std::cos(angle) * RADIUS);
    labels[i]->setY(std::sin(angle) * RADIUS);
  }
}

void Wheel::reset() {
  // Comes first: a match still pending would shrink a freshly dealt label, and a later call would
  // stop the growing that setupLabels() starts.
  platform::Runtime::current().tweens().killAll();
  deactivate();
  setupLabels();
  counter = 0;
  _speed = SLOW_SPEED;
}

void Wheel::destroy() {
  // A delayed match captures a bare label pointer, so it is stopped before the labels are let go.
  platform::Runtime::current().tweens().killAll();
  deactivate();
  labels.clear();
  _labelsPictures.reset();
  _currentCorrectPicture = nullptr;
  ComponentWithPH::destroy();
}

}  // namespace tiravo
