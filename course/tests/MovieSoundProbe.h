#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo::testing {

// Which of the named sounds of the shown movie plays at the moment: the one that moves on over
// a step of 20 ms of the host's clock (the step is taken). Empty when none does.
inline std::string movieSoundPlaying(platform::HeadlessHost& host,
                                     const std::vector<std::string>& names) {
  std::map<std::string, double> before;
  for (const auto& name : names) {
    if (auto sound = vellin::AudioManager::getSound(name))
      before[name] = sound->position();
  }
  host.advanceBy(20);
  for (const auto& [name, position] : before) {
    auto sound = vellin::AudioManager::getSound(name);
    if (sound && sound->position() > position)
      return name;
  }
  return {};
}

}  // namespace tiravo::testing
