/*
 * Turns content's JSON list into timed items and splits such a list into words and the rest. The
 * class that read() makes for an entry is what analyze() later tests, so that choice decides which
 * list the item ends in.
 */
#include "course/containers/activities/karaoke/misc/KaraokePropsDistinctor.h"

#include <cstdint>
#include <string>

#include "course/containers/activities/karaoke/misc/KaraokeImageProps.h"
#include "course/containers/activities/karaoke/misc/KaraokeTextProps.h"

namespace tiravo {

std::array<KaraokeItems, 2> KaraokePropsDistinctor::analyze(const KaraokeItems& items) {
  std::array<KaraokeItems, 2> split;
  // Plain items join the pictures in element 1, so a position in that list is not a picture
  // number. The split lists share their item objects with the input.
  for (const auto& item : items)
    split[dynamic_cast<const KaraokeTextProps*>(item.get()) ? 0 : 1].push_back(item);
  return split;
}

KaraokeItems KaraokePropsDistinctor::read(const nlohmann::json& list) {
  KaraokeItems items;
  for (const auto& entry : list) {
    const auto start = entry.at("startTime").get<std::int32_t>();
    const auto end = entry.at("endTime").get<std::int32_t>();
    // An entry with both keys becomes a word, and its "imageIndex" is not read.
    if (entry.contains("string")) {
      items.push_back(
          std::make_shared<KaraokeTextProps>(start, end, entry.at("string").get<std::string>(),
                                             entry.value("occurence", std::int32_t{1})));
    } else if (entry.contains("imageIndex")) {
      items.push_back(std::make_shared<KaraokeImageProps>(
          start, end, entry.at("imageIndex").get<std::int32_t>()));
    } else {
      items.push_back(std::make_shared<KaraokeItemProps>(start, end));
    }
  }
  return items;
}

}  // namespace tiravo
