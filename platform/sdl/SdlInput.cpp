/*
 * Turns SDL mouse and touch events into stage input, or into nothing when the stage should not see
 * them. Positions are first brought to output pixels and then mapped to the stage by the renderer.
 * Finger numbers are kept from touch-down to touch-up, so a finger's events must be passed in the
 * order they happened.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace platform {

std::optional<InputQueue::Input> SdlInput::translate(const SDL_Event& event, SdlSize windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& button = event.button;
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      const Point at = fromWindowPoint(button.x, button.y, windowSize);
      if (event.type == SDL_MOUSEBUTTONDOWN)
        return InputQueue::PointerDown{at};
      return InputQueue::PointerUp{at};
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID)
        return std::nullopt;
      return InputQueue::PointerMove{fromWindowPoint(event.motion.x, event.motion.y, windowSize)};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto& finger = event.tfinger;
      if (finger.touchId == SDL_MOUSE_TOUCHID)
        return std::nullopt;
      // Looked up before the event is built, since a lifted finger gives up its number here and
      // its TouchEnd still has to carry it.
      const auto number = fingerNumber(finger, event.type);
      if (!number)
        return std::nullopt;
      const Point at = fromTouchPosition(finger);
      if (event.type == SDL_FINGERDOWN)
        return InputQueue::TouchBegin{*number, at};
      if (event.type == SDL_FINGERMOTION)
        return InputQueue::TouchMove{*number, at};
      return InputQueue::TouchEnd{*number, at};
    }
    default:
      return std::nullopt;
  }
}

// With a window 1024 points wide and an output of 2048 pixels, the scale is 2 and x = 300 becomes
// pixel 600. A window side of zero uses scale 1, which avoids dividing by zero.
Point SdlInput::fromWindowPoint(double x, double y, SdlSize windowSize) const {
  // On high-density screens a point covers several output pixels.
  const double scaleX =
      windowSize.width > 0 ? double(renderer_.outputWidth()) / windowSize.width : 1.0;
  const double scaleY =
      windowSize.height > 0 ? double(renderer_.outputHeight()) / windowSize.height : 1.0;
  return renderer_.outputToStage({x * scaleX, y * scaleY});
}

Point SdlInput::fromTouchPosition(const SDL_TouchFingerEvent& finger) const {
  // Touch positions are fractions of the window.
  return renderer_.outputToStage(
      {double(finger.x) * renderer_.outputWidth(), double(finger.y) * renderer_.outputHeight()});
}

std::optional<int> SdlInput::fingerNumber(const SDL_TouchFingerEvent& finger, std::uint32_t type) {
  // Device and finger id together form the key, so equal finger ids on two devices stay apart.
  const auto key = std::make_pair(finger.touchId, finger.fingerId);
  const auto found = fingers_.find(key);
  if (type == SDL_FINGERDOWN) {
    // A repeated down event keeps the number the finger already has.
    if (found != fingers_.end())
      return found->second;
    const auto taken = [this](int number) {
      return std::any_of(fingers_.begin(), fingers_.end(),
                         [number](const auto& entry) { return entry.second == number; });
    };
    // If fingers 0 and 1 are down and 0 lifts, the next finger gets 0 while the other keeps 1.
    int number = 0;
    while (taken(number))
      ++number;
    fingers_.emplace(key, number);
    return number;
  }
  // A finger that went down before the window saw it has no sequence to continue.
  if (found == fingers_.end())
    return std::nullopt;
  // Copied first, because erasing the entry invalidates the iterator.
  const int number = found->second;
  if (type == SDL_FINGERUP)
    fingers_.erase(found);
  return number;
}

}  // namespace platform
