/*
 * Chooses which screen of a song shows for the current audio position. Initialisation gathers the
 * groups and creates the ticker, which the follower starts and stops with the player. Each tick
 * runs update(), which compares the position with every group's span and shows the running, the
 * coming or the last group. The player's stop event and refresh() both lead back to the first
 * group through showIdle().
 */
#include "course/containers/activities/karaokesong/KaraokeSongController.h"

#include <limits>

#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& KaraokeSongController::staticClassInfo() {
  static const platform::ClassInfo info(Library::KARAOKE_SONG_CONTROLLER,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& KaraokeSongController::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::setter("interval", &KaraokeSongController::setInterval)});
  return table;
}

void KaraokeSongController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  collectChildrenToVector(groups_);
  hideGroups();
  if (!groups_.empty())
    groups_.front()->setVisible(true);
  // The ticker must exist before follow() is called, because the follower keeps a pointer to it.
  ticker_ = std::make_unique<toolkit::Ticker>(
      platform::Callback<void()>::bind(this, &KaraokeSongController::update), _interval);
  audioPlayer_.follow(*ticker_,
                      platform::Callback<void()>::bind(this, &KaraokeSongController::showIdle));
}

void KaraokeSongController::update() {
  const auto time = audioPlayer_.progress();
  bool found = false;
  KaraokeGuidesGroup* next = nullptr;
  auto bestGap = std::numeric_limits<std::int32_t>::max();
  for (const auto& group : groups_) {
    const auto bounds = group->timeBounds();
    if (bounds.holds(time)) {
      group->setVisible(true);
      group->updateWithTime(time);
      found = true;
    } else if (time < bounds.start && !found) {
      // With spans 1000 to 5000 and 8000 to 12000, a time of 500 picks the first group, 500 ms
      // away against 7500; at 6000 the first is hidden and the second picked.
      if (bounds.start - time < bestGap) {
        next = group.get();
        bestGap = bounds.start - time;
      }
    } else {
      group->setVisible(false);
    }
  }
  if (next) {
    showOnly(*next);
  } else if (!found && !groups_.empty()) {
    // Reached when the time is past every group: the loop has just hidden the last one, so it is
    // shown again without its lines.
    groups_.back()->hideGuides();
    groups_.back()->setVisible(true);
  }
  ticker_->tickFeedback();
}

void KaraokeSongController::hideGroups() {
  for (const auto& group : groups_)
    group->setVisible(false);
}

void KaraokeSongController::showOnly(KaraokeGuidesGroup& group) {
  hideGroups();
  group.hideGuides();
  group.setVisible(true);
}

void KaraokeSongController::showIdle() {
  if (!groups_.empty())
    showOnly(*groups_.front());
}

void KaraokeSongController::refresh() {
  ControllerWithPH::refresh();
  showIdle();
}

void KaraokeSongController::destroy() {
  ControllerWithPH::destroy();
  // The follower points at the ticker, so it lets go before the ticker is emptied and freed.
  audioPlayer_.release();
  if (ticker_)
    ticker_->reset();
  ticker_.reset();
  groups_.clear();
}

}  // namespace tiravo
