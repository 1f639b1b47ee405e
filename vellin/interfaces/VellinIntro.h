#pragma once

#include "platform/events/EventDispatcher.h"

namespace vellin {

// The main application's intro: an event source that sends the completion event once, when
// the intro is over.
class VellinIntro : public platform::EventDispatcher {};

}  // namespace vellin
