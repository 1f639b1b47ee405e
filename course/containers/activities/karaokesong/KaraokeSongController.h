#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "course/containers/activities/karaoke/misc/AudioPlayerFollower.h"
#include "course/containers/activities/karaokesong/KaraokeGuidesGroup.h"
#include "platform/display/Classed.h"
#include "toolkit/utils/Ticker.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// A karaoke song: shows its screens (groups) one at a time as the page audio plays, reading
// the player's position every `interval` ms (default 32) and keeping pace with drift feedback.
// Before a screen's time, and in the gap after the previous one, the coming screen shows with
// no line running; after the song the last screen stays.
class KaraokeSongController
    : public platform::Classed<KaraokeSongController, vellin::ControllerWithPH> {
 public:
  static constexpr std::int32_t DEFAULT_INTERVAL = 32;

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  void hideGroups();
  // The update period in milliseconds; only a value set before the parts are gathered counts.
  void setInterval(std::int32_t value) { _interval = value; }
  // Back to the first screen with no line running.
  void refresh() override;
  // Empties the clip, gives up the player's events and empties the ticker.
  void destroy() override;

 protected:
  // Shows the first screen and follows the audio player.
  void initWithComponents() override;

 private:
  void update();
  void showIdle();
  // Hides every group, then shows the group with none of its lines running.
  void showOnly(KaraokeGuidesGroup& group);

  std::vector<std::shared_ptr<KaraokeGuidesGroup>> groups_;
  AudioPlayerFollower audioPlayer_;
  std::unique_ptr<toolkit::Ticker> ticker_;
  std::int32_t _interval = DEFAULT_INTERVAL;
};

}  // namespace tiravo
