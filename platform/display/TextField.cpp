/*
 * Keeps a string, one format per character and a box, and leaves layout to the installed measurer.
 * The text and the format list must change together, since the list's size is the field's length.
 * Changes to text, formats, box or wrapping end in layoutChanged, which refreshes everything
 * derived from them; a new default format does not, as it touches no existing character. Bounds
 * and hits use the box, whatever the text covers.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/Factory.h"

namespace platform {

namespace {

// "a\r\nb\rc" becomes "a\nb\nc": the '\r' writes the break and a '\n' right after it is skipped,
// so the pair counts as one character.
std::string normaliseLineBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Characters in UTF-8 text: every byte that does not continue a sequence starts one.
std::size_t countCharacters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

// Every attribute is set here and merging cannot unset one, so the default stays a complete
// format.
TextField::TextField() {
  defaultFormat_.font = "Andika";
  defaultFormat_.size = 12;
  defaultFormat_.color = 0x000000;
  defaultFormat_.bold = false;
  defaultFormat_.italic = false;
  defaultFormat_.underline = false;
  defaultFormat_.align = TextAlign::Left;
  defaultFormat_.leading = 0;
  defaultFormat_.letterSpacing = 0;
}

const ClassInfo& TextField::staticClassInfo() {
  static const ClassInfo info("platform.TextField", &InteractiveObject::staticClassInfo());
  return info;
}

std::shared_ptr<DisplayObject> TextField::newInstance() const {
  return Factory::make<TextField>();
}

void TextField::setText(std::string text) {
  text = normaliseLineBreaks(std::move(text));
  // Equal text alone is no reason to return early: characters with a format of their own, or set
  // under an earlier default, must still be reset to the current one.
  const bool allDefault = std::all_of(formats_.begin(), formats_.end(),
                                      [this](const TextFormat& f) { return f == defaultFormat_; });
  if (text == text_ && allDefault)
    return;
  text_ = std::move(text);
  formats_.assign(countCharacters(text_), defaultFormat_);
  layoutChanged();
}

void TextField::appendText(const std::string& text) {
  std::string added = normaliseLineBreaks(text);
  if (added.empty())
    return;
  text_ += added;
  formats_.insert(formats_.end(), countCharacters(added), defaultFormat_);
  layoutChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
  defaultFormat_.merge(format);
}

// With 5 characters, (-1, -1) gives {0, 5}, (2, -1) gives {2, 3} and (4, 9) gives {4, 5}. A begin
// past the text, or a non-negative end before begin, gives an empty range, so the callers' loops
// stay inside formats_.
std::pair<std::size_t, std::size_t> TextField::range(int begin, int end) const {
  const int n = length();
  if (begin < 0)
    return {0, static_cast<std::size_t>(n)};
  if (end < 0)
    end = begin + 1;
  begin = std::clamp(begin, 0, n);
  end = std::clamp(end, begin, n);
  return {static_cast<std::size_t>(begin), static_cast<std::size_t>(end)};
}

TextFormat TextField::textFormat(int begin, int end) const {
  auto [from, to] = range(begin, end);
  if (from >= to)
    return defaultFormat_;
  // An attribute drops out at the first character that differs and cannot come back: sizes 12, 14,
  // 12 leave size unset.
  TextFormat shared = formats_[from];
  for (std::size_t i = from + 1; i < to; ++i)
    shared = shared.common(formats_[i]);
  return shared;
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
  auto [from, to] = range(begin, end);
  bool any = false;
  for (std::size_t i = from; i < to; ++i) {
    TextFormat merged = formats_[i].applied(format);
    if (merged == formats_[i])
      continue;
    formats_[i] = std::move(merged);
    any = true;
  }
  if (any)
    layoutChanged();
}

const TextFormat& TextField::formatAt(int index) const {
  if (index < 0 || index >= length())
    return defaultFormat_;
  return formats_[static_cast<std::size_t>(index)];
}

void TextField::setWidth(double width) {
  width = std::max(0.0, width);
  if (boxWidth_ == width)
    return;
  boxWidth_ = width;
  layoutChanged();
}

void TextField::setHeight(double height) {
  height = std::max(0.0, height);
  if (boxHeight_ == height)
    return;
  boxHeight_ = height;
  layoutChanged();
}

void TextField::setMultiline(bool multiline) {
  if (multiline_ == multiline)
    return;
  multiline_ = multiline;
  layoutChanged();
}

void TextField::setWordWrap(bool wrap) {
  if (wordWrap_ == wrap)
    return;
  wordWrap_ = wrap;
  layoutChanged();
}

void TextField::setAutoSize(TextAutoSize autoSize) {
  if (autoSize_ == autoSize)
    return;
  autoSize_ = autoSize;
  layoutChanged();
}

TextExtent TextField::extent() const {
  return measurer_ ? measurer_->measure(*this) : TextExtent{};
}

Rect TextField::characterBounds(int index) const {
  return measurer_ ? measurer_->characterBounds(*this, index) : Rect{};
}

int TextField::characterAt(Point local) const {
  return measurer_ ? measurer_->characterAt(*this, local) : -1;
}

void TextField::layoutChanged() {
  // The old layout goes first because fitting measures the text again and must not meet a cache
  // made for the previous state.
  layoutCache_.reset();
  fitBoxToText();
  changed();
}

// Automatic sizing keeps the left edge, the centre or the right edge where it was; a wrapping
// field keeps its width and only grows or shrinks downwards.
void TextField::fitBoxToText() {
  if (autoSize_ == TextAutoSize::None || !measurer_)
    return;
  TextExtent text = extent();
  double width = wordWrap_ ? boxWidth_ : text.width + 2 * kGutter;
  // The shift is in the field's own coordinates. A box of 100 fitted to 60 shifts by 20 when
  // centred and by 40 when right-aligned; m.a and m.b turn that into the parent's x and y, so the
  // edge or centre also holds on a scaled or rotated field.
  double shift = 0;
  if (!wordWrap_ && autoSize_ == TextAutoSize::Center)
    shift = (boxWidth_ - width) / 2;
  if (!wordWrap_ && autoSize_ == TextAutoSize::Right)
    shift = boxWidth_ - width;
  // The members are written directly because setWidth and setHeight would call layoutChanged and
  // so re-enter this method.
  boxWidth_ = width;
  boxHeight_ = text.height + 2 * kGutter;
  if (shift != 0) {
    Matrix m = matrix();
    setX(x() + m.a * shift);
    setY(y() + m.b * shift);
  }
}

Rect TextField::contentBounds(const Matrix& toSpace) const {
  return toSpace.applyToRect({0, 0, boxWidth_, boxHeight_});
}

bool TextField::hitsOwnContent(Point local) const {
  return Rect{0, 0, boxWidth_, boxHeight_}.contains(local);
}

}  // namespace platform
