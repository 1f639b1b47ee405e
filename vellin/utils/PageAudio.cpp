/*
 * Matches the button bar and the audio player to the track entry of a movie's current page; the
 * button is set even when no player is registered.
 */
#include "vellin/utils/PageAudio.h"

#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AudioManager.h"

namespace vellin {

void PageAudio::follow(const IExternalSWF& movie, IButtonBar& bar) {
  const auto audio = movie.getProp(CommonProps::AUDIO);
  if (!audio.isList())
    return;
  const auto& tracks = audio.asList();
  // Pages count from 1, so page 1 reads entry 0. A page of 0 would wrap to a huge index, which the
  // size check below treats as no entry.
  const auto index = static_cast<std::size_t>(movie.currentPage() - 1);
  auto player = AudioManager::audioPlayer();
  if (index >= tracks.size() || !tracks[index].isText()) {
    bar.deactivateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
    if (player)
      player->deactivate();
    return;
  }
  if (player)
    player->setSource(tracks[index].asText());
  bar.activateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
}

}  // namespace vellin
