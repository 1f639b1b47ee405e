#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/host/InputQueue.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

class Renderer;

// Turns the system's mouse and touch events into stage input, through the letterbox the
// renderer fits the stage into. Each physical touch gives one pointer sequence: the mouse
// events the system makes up from touches, and the touches it makes up from the mouse, are
// dropped.
class SdlInput {
 public:
  explicit SdlInput(const Renderer& renderer) : renderer_(renderer) {}

  // The stage input an event stands for, or nothing for events that carry none. Mouse
  // positions are in the window's points, `windowSize` their extent.
  std::optional<InputQueue::Input> translate(const SDL_Event& event, SdlSize windowSize);

 private:
  Point fromWindowPoint(double x, double y, SdlSize windowSize) const;
  Point fromTouchPosition(const SDL_TouchFingerEvent& finger) const;
  // The lowest number free when the finger goes down, kept while it is down (the system's own
  // ids may be pointers). Nothing for a finger the window never saw go down.
  std::optional<int> fingerNumber(const SDL_TouchFingerEvent& finger, std::uint32_t eventType);

  const Renderer& renderer_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace platform
