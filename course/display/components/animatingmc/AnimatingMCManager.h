#pragma once

#include <vector>

namespace tiravo {

class AnimatingMC;

// The registry of every animating clip that is ready and not yet destroyed, across all live
// movies. By default starting one animation stops all the others, so only one plays at a time;
// a page that needs several at once sets `allowSimultaneousAnimations` while it lives.
class AnimatingMCManager {
 public:
  AnimatingMCManager() = delete;

  // When true, starting an animation stops nothing.
  static inline bool allowSimultaneousAnimations = false;

  // Appends the clip unless it is registered. (`register` is a reserved word in C++.)
  static void registerMC(AnimatingMC& clip);
  // Removes the clip if it is registered.
  static void unregisterMC(const AnimatingMC& clip);
  // Unless simultaneous animations are allowed, stops every registered clip other than
  // `clip`, in registration order, whether it is animating or not.
  static void animationTakeOver(const AnimatingMC& clip);
  static void clear() { mcs().clear(); }

  static bool isRegistered(const AnimatingMC& clip);
  static std::size_t count() { return mcs().size(); }

 private:
  // Clips take themselves out when destroyed or freed, so the pointers never dangle. The list
  // is never destroyed: a movie that a static manager still holds at exit frees its clips
  // after every other static is gone, and they take themselves out of it then.
  static std::vector<AnimatingMC*>& mcs();
};

}  // namespace tiravo
