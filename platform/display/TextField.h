#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"

namespace platform {

enum class TextAutoSize { None, Left, Center, Right };

// The size of a field's laid-out text, without the gutter around it.
struct TextExtent {
  double width = 0;
  double height = 0;
  int lines = 0;
};

// What a measurer keeps for one field between calls (its shaped text). The field drops it
// whenever its text, formats, box or wrapping change, so it is never stale.
class TextLayoutCache {
 public:
  virtual ~TextLayoutCache() = default;
};

// Lays a field's text out to measure it. The renderer installs the one the program uses; with
// none installed, text measures nothing and automatic sizing waits for one.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextExtent measure(const TextField& field) const = 0;
  // The box of the character at `index` in the field's coordinates; empty outside the text.
  virtual Rect characterBounds(const TextField& field, int index) const = 0;
  // The index of the character at `local` (field coordinates), or -1 where there is none.
  virtual int characterAt(const TextField& field, Point local) const = 0;
};

// A box of text with a format per character. Positions count characters (code points), and a
// line break counts as one. Text fields are never selectable and show no text cursor, so a
// tap on a label reaches the button around it. Measuring and drawing are the renderer's; the
// text sits kGutter inside the box.
class TextField : public InteractiveObject {
 public:
  static constexpr double kGutter = 2;

  TextField();

  // The measurer every field uses; null removes it. It must outlive its installation.
  static void setMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }
  static const TextMeasurer* measurer() { return measurer_; }

  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }
  std::shared_ptr<DisplayObject> newInstance() const override;

  // The text with "\n" for every line break.
  const std::string& text() const { return text_; }
  // Every character takes the default format; "\r\n" and "\r" become "\n".
  void setText(std::string text);
  void appendText(const std::string& text);
  int length() const { return static_cast<int>(formats_.size()); }

  // A complete format: every field set.
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  // Applies over the current default; text already there keeps its format.
  void setDefaultTextFormat(const TextFormat& format);
  // The fields shared by every character of [begin, end); the whole text when begin is -1.
  TextFormat textFormat(int begin = -1, int end = -1) const;
  // Applies the set fields of `format` to the characters of [begin, end) (the whole text
  // when begin is -1; one character when end is -1).
  void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
  const TextFormat& formatAt(int index) const;

  // The box; setting the size sets the box, not the scale.
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setWidth(double width) override;
  void setHeight(double height) override;

  bool multiline() const { return multiline_; }
  void setMultiline(bool multiline);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap);
  TextAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextAutoSize autoSize);
  bool selectable() const { return false; }

  // The laid-out text's size (0 with no measurer installed).
  double textWidth() const { return extent().width; }
  double textHeight() const { return extent().height; }
  int numLines() const { return extent().lines; }
  // See TextMeasurer; an empty Rect and -1 with no measurer installed.
  Rect characterBounds(int index) const;
  int characterAt(Point local) const;

  // The measurer's cache for this field; null after any change to the layout.
  TextLayoutCache* layoutCache() const { return layoutCache_.get(); }
  void setLayoutCache(std::unique_ptr<TextLayoutCache> cache) const {
    layoutCache_ = std::move(cache);
  }

 protected:
  Rect contentBounds(const Matrix& toSpace) const override;
  bool hitsOwnContent(Point local) const override;

 private:
  std::pair<std::size_t, std::size_t> range(int begin, int end) const;
  TextExtent extent() const;
  // Drops the cached layout, fits the box to the text when sizing automatically, and marks the
  // picture changed.
  void layoutChanged();
  void fitBoxToText();

  static inline const TextMeasurer* measurer_ = nullptr;

  std::string text_;
  std::vector<TextFormat> formats_;  // one per character
  TextFormat defaultFormat_;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  bool multiline_ = false;
  bool wordWrap_ = false;
  TextAutoSize autoSize_ = TextAutoSize::None;
  mutable std::unique_ptr<TextLayoutCache> layoutCache_;
};

}  // namespace platform
