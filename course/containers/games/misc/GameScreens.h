#pragma once

#include <memory>
#include <string>

#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "platform/events/EventDispatcher.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// The instruction card and the well-done screen as every game shows them, whatever its base.
namespace GameScreens {

// A game's instruction card or well-done screen, made by its class name so that it comes
// with its library art.
std::shared_ptr<InfoButton> makeInfoButton();
std::shared_ptr<WellDone> makeWellDone();

// Puts the card on top of the game at its origin, flips it in, and calls `hidden` once the
// learner has tapped it away.
void showInfo(toolkit::CoreMC& game, const std::shared_ptr<InfoButton>& card,
              platform::Listener hidden);
// Takes the card out of the game for good: removed, destroyed and dropped.
void removeInfo(toolkit::CoreMC& game, std::shared_ptr<InfoButton>& card);
// Puts the well-done screen on top of the game at its origin and cheers (every other sound but
// the background music stops).
void showWellDone(toolkit::CoreMC& game, const std::shared_ptr<WellDone>& screen);
// Starts a game's background music: global, looping, without stopping other sounds; music that
// plays already goes on.
void startMusic(const std::string& music);

}  // namespace GameScreens

}  // namespace tiravo
