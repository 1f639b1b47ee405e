/*
 * Holds the timed items and searches them in list order, so where two items overlap in time the
 * one earlier in the list wins.
 */
#include "course/containers/activities/karaoke/KaraokeItemController.h"

namespace tiravo {

void KaraokeItemController::setItems(const Items&) {}

std::int32_t KaraokeItemController::updateWithTime(std::int32_t time) {
  for (std::size_t i = 0; i < _props.size(); ++i) {
    if (_props[i]->holds(time))
      return static_cast<std::int32_t>(i);
  }
  return -1;
}

void KaraokeItemController::setProps(KaraokeItems props) {
  _props = std::move(props);
  parseProps();
}

}  // namespace tiravo
