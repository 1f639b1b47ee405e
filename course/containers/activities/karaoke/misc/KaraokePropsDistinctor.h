#pragma once

#include <array>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/activities/karaoke/misc/KaraokeItemProps.h"

namespace tiravo {

using KaraokeItems = std::vector<std::shared_ptr<KaraokeItemProps>>;

// Sorts and reads the timed items of a karaoke.
class KaraokePropsDistinctor {
 public:
  KaraokePropsDistinctor() = delete;

  // Element 0: the text items; element 1: every other item. Both keep the given order.
  static std::array<KaraokeItems, 2> analyze(const KaraokeItems& items);
  // The items as content writes them: a list of objects with "startTime" and "endTime", and
  // "string" (with an optional "occurence") for a word or "imageIndex" (from 1) for a
  // picture; an object with neither is a plain item. Throws nlohmann::json::exception for
  // a list not of that form.
  static KaraokeItems read(const nlohmann::json& list);
};

}  // namespace tiravo
