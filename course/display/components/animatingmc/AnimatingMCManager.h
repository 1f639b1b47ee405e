#pragma once

#include <vector>

namespace tiravo {

class AnimatingMC;

// The registry of every animating clip that is ready and not yet destroyed, across all live
// movies of the running course. By default starting one animation stops all the others, so
// only one plays at a time; a page that needs several at once sets
// `allowSimultaneousAnimations` while it lives.
class AnimatingMCManager {
 public:
  AnimatingMCManager() = delete;

  // When true, starting an animation stops nothing. False at first.
  static bool allowSimultaneousAnimations();
  static void setAllowSimultaneousAnimations(bool allow);

  // Appends the clip unless it is registered. (`register` is a reserved word in C++.)
  static void registerMC(AnimatingMC& clip);
  // Removes the clip if it is registered.
  static void unregisterMC(const AnimatingMC& clip);
  // Unless simultaneous animations are allowed, stops every registered clip other than
  // `clip`, in registration order, whether it is animating or not.
  static void animationTakeOver(const AnimatingMC& clip);
  static void clear() { fields().mcs.clear(); }

  static bool isRegistered(const AnimatingMC& clip);
  static std::size_t count() { return fields().mcs.size(); }

 private:
  // The manager's fields, kept for the running course. Clips take themselves out when
  // destroyed or freed, so the pointers never dangle.
  struct Fields {
    bool allowSimultaneousAnimations = false;
    std::vector<AnimatingMC*> mcs;
  };
  static Fields& fields();
};

}  // namespace tiravo
