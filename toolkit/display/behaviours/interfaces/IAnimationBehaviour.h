#pragma once

#include "platform/events/EventDispatcher.h"

namespace toolkit {

// How a clip appears and disappears, with one tween each. The behaviour sends the platform's
// completion event when an appearing or disappearing tween has run to its end; any number of
// listeners may listen for it.
class IAnimationBehaviour : public platform::EventDispatcher {
 public:
  virtual void animateIn() = 0;
  virtual void animateOut() = 0;
  // Stops the owner's tweens where they stand, without completion, and puts the owner back in
  // its hidden start state.
  virtual void reset() = 0;
};

}  // namespace toolkit
