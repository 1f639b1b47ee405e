/*
 * Holds a cube's picture, its selection and its home position, and reports taps to the game. The
 * home position and the drop animation exist only after the first ADDED event, so the animation
 * calls check for null. A tap changes the selection before UPDATED goes out, so listeners see the
 * new state.
 */
#include "course/containers/games/picturecubesgame/PictureCube.h"

#include "toolkit/events/ComponentEvent.h"
#include "toolkit/utils/VisualUtil.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr double kDropSeconds = 0.8;
constexpr double kDropOffset = -100;

}  // namespace

PictureCube::PictureCube() {
  stop();
  addEventListener(platform::Event::ADDED, platform::Listener::bind(this, &PictureCube::joined));
}

const platform::ClassInfo& PictureCube::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.picturecubesgame.PictureCube",
      &SimpleButton::staticClassInfo(), {"toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

// The listener removes itself, so being added again later can't replace the home position with
// wherever the cube then is.
void PictureCube::joined(platform::Event&) {
  removeEventListener(platform::Event::ADDED, platform::Listener::bind(this, &PictureCube::joined));
  defaultPos = {x(), y()};
  animation = std::make_unique<toolkit::AnimationDrop>(*this, kDropSeconds, kDropOffset);
}

void PictureCube::setPicture(const CubePicture& picture) {
  _picture = &picture;
  gotoAndStop(picture.value);
}

// Neither this nor deselect sends UPDATED; only a tap does. The game can therefore deselect a cube
// inside its own UPDATED handler without being called again.
void PictureCube::select() {
  if (isSelected)
    return;
  isSelected = true;
  setFilters({toolkit::VisualUtil::GREEN_GF});
}

void PictureCube::deselect() {
  if (!isSelected)
    return;
  isSelected = false;
  setFilters({});
}

void PictureCube::animationInit() {
  if (animation)
    animation->animateIn();
}

void PictureCube::animationTerminate() {
  if (animation)
    animation->animateOut();
}

// A placed cube has glided to a base, so its home position is restored before the drop animation
// is reset.
void PictureCube::reset() {
  setX(defaultPos.x);
  setY(defaultPos.y);
  if (animation)
    animation->reset();
}

void PictureCube::mouseClick(platform::Event& event) {
  SimpleButton::mouseClick(event);
  if (isSelected) {
    deselect();
  } else {
    select();
    if (_picture)
      vellin::AudioManager::loadSound(_picture->audio());
  }
  toolkit::ComponentEvent updated(toolkit::ComponentEvent::UPDATED, CubeSelection{isSelected});
  dispatchEvent(updated);
}

// The animation was made on this cube, so it goes before the button is torn down.
void PictureCube::destroy() {
  animation.reset();
  SimpleButton::destroy();
}

}  // namespace tiravo
