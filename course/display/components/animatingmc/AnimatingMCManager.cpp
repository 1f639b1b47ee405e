#include "course/display/components/animatingmc/AnimatingMCManager.h"

#include <algorithm>

#include "course/display/components/animatingmc/AnimatingMC.h"

namespace tiravo {

std::vector<AnimatingMC*>& AnimatingMCManager::mcs() {
  static auto* const clips = new std::vector<AnimatingMC*>();
  return *clips;
}

void AnimatingMCManager::registerMC(AnimatingMC& clip) {
  if (!isRegistered(clip))
    mcs().push_back(&clip);
}

void AnimatingMCManager::unregisterMC(const AnimatingMC& clip) {
  std::erase(mcs(), &clip);
}

bool AnimatingMCManager::isRegistered(const AnimatingMC& clip) {
  return std::find(mcs().begin(), mcs().end(), &clip) != mcs().end();
}

void AnimatingMCManager::animationTakeOver(const AnimatingMC& clip) {
  if (allowSimultaneousAnimations)
    return;
  // A stop may destroy clips and so change the registry: walk a copy and skip those that left.
  const auto registered = mcs();
  for (auto* other : registered) {
    if (other != &clip && isRegistered(*other))
      other->stopAnimation();
  }
}

}  // namespace tiravo
