/*
 * Recolours words of a text field as a karaoke's time moves. setItems() picks the field and
 * captures its format, parseProps() turns each word into a character range, and a time update
 * formats the current range or restores the whole text. The field must be given before the props:
 * setProps() searches the field held at that moment, and setItems() does not repeat the search.
 */
#include "course/containers/activities/karaoke/KaraokeTextsController.h"

#include <string_view>

#include "course/containers/activities/karaoke/misc/KaraokeTextProps.h"
#include "toolkit/utils/StringUtil.h"

namespace tiravo {

namespace {

// Characters (code points) in the first `bytes` bytes of UTF-8 text: the text field counts
// its positions in characters, the search in bytes.
std::int32_t charactersIn(std::string_view text, std::size_t bytes) {
  std::int32_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so each other byte starts a character: "é" is
  // the two bytes C3 A9 and counts 1.
  for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
    count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return count;
}

}  // namespace

platform::TextField* KaraokeTextsController::text() const {
  return texts_.empty() ? nullptr : texts_.front().get();
}

void KaraokeTextsController::setItems(const Items& items) {
  texts_.clear();
  for (const auto& item : items) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(item))
      texts_.push_back(std::move(field));
  }
  if (!text())
    return;
  defaultFormat_ = text()->textFormat();
  highlightedFormat_ = {};
  highlightedFormat_.font = defaultFormat_.font;
  highlightedFormat_.size = defaultFormat_.size;
  highlightedFormat_.color = HIGHLIGHT_COLOR;
}

std::int32_t KaraokeTextsController::updateWithTime(std::int32_t time) {
  const auto index = KaraokeItemController::updateWithTime(time);
  if (index < 0) {
    reset();
  } else {
    highlightTextWithProp(index);
  }
  return index;
}

void KaraokeTextsController::highlightTextWithProp(std::int32_t index) {
  // The cast is unchecked, so the list given to setProps() must hold text items only, as element 0
  // of KaraokePropsDistinctor::analyze() does.
  const auto& word = static_cast<const KaraokeTextProps&>(*_props[index]);
  // A word the text does not hold marks nothing.
  if (text() && word.startIndex >= 0)
    text()->setTextFormat(highlightedFormat_, word.startIndex, word.endIndex);
}

void KaraokeTextsController::reset() {
  if (text())
    text()->setTextFormat(defaultFormat_);
}

void KaraokeTextsController::parseProps() {
  const std::string empty;
  const auto& source = text() ? text()->text() : empty;
  for (const auto& item : _props) {
    auto& word = static_cast<KaraokeTextProps&>(*item);
    const auto at = toolkit::StringUtil::getIndexOf(word.string, source, word.occurence);
    // In "été là" the word "là" is found at byte 6, with 4 characters before it, so its range is
    // [4, 6).
    word.startIndex = at < 0 ? -1 : charactersIn(source, static_cast<std::size_t>(at));
    word.endIndex = word.startIndex + charactersIn(word.string, word.string.size());
  }
}

}  // namespace tiravo
