#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "course/containers/activities/karaoke/KaraokeItemController.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace tiravo {

// Marks the current word of the first text field in the highlight colour. Words reached
// earlier stay marked until a time at which no word is current.
class KaraokeTextsController : public KaraokeItemController {
 public:
  static constexpr std::uint32_t HIGHLIGHT_COLOR = 0x0033FF;

  // The text fields, bottom first; only the first is used. Its format at this moment is the
  // one that reset() gives back.
  void setItems(const Items& items) override;
  // Marks the current word, or puts the whole text back in its format when none is current.
  std::int32_t updateWithTime(std::int32_t time) override;
  void reset() override;

 protected:
  // Finds each word's characters in the first text field's text as it is now.
  void parseProps() override;

 private:
  void highlightTextWithProp(std::int32_t index);
  platform::TextField* text() const;

  std::vector<std::shared_ptr<platform::TextField>> texts_;
  platform::TextFormat defaultFormat_;
  platform::TextFormat highlightedFormat_;
};

}  // namespace tiravo
