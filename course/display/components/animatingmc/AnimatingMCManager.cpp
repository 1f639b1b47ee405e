#include "course/display/components/animatingmc/AnimatingMCManager.h"

#include <algorithm>

#include "course/display/components/animatingmc/AnimatingMC.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

AnimatingMCManager::Fields& AnimatingMCManager::fields() {
  return platform::currentState<Fields>();
}

bool AnimatingMCManager::allowSimultaneousAnimations() {
  return fields().allowSimultaneousAnimations;
}

void AnimatingMCManager::setAllowSimultaneousAnimations(bool allow) {
  fields().allowSimultaneousAnimations = allow;
}

void AnimatingMCManager::registerMC(AnimatingMC& clip) {
  if (!isRegistered(clip))
    fields().mcs.push_back(&clip);
}

void AnimatingMCManager::unregisterMC(const AnimatingMC& clip) {
  // A clip may go while the course ends, after the registry.
  if (auto* f = platform::currentStateIfMade<Fields>())
    std::erase(f->mcs, &clip);
}

bool AnimatingMCManager::isRegistered(const AnimatingMC& clip) {
  const auto& mcs = fields().mcs;
  return std::find(mcs.begin(), mcs.end(), &clip) != mcs.end();
}

void AnimatingMCManager::animationTakeOver(const AnimatingMC& clip) {
  if (allowSimultaneousAnimations())
    return;
  // A stop may destroy clips and so change the registry: walk a copy and skip those that left.
  const auto registered = fields().mcs;
  for (auto* other : registered) {
    if (other != &clip && isRegistered(*other))
      other->stopAnimation();
  }
}

}  // namespace tiravo
