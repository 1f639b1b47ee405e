#pragma once

#include <string>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"

namespace platform {

enum class TextAutoSize { None, Left, Center, Right };

// A box of text with a format per character. Positions count characters (code points), and a
// line break counts as one. Text fields are never selectable and show no text cursor, so a
// tap on a label reaches the button around it. Measuring and drawing are the renderer's.
class TextField : public InteractiveObject {
 public:
  TextField();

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

 protected:
  Rect contentBounds(const Matrix& toSpace) const override;
  bool hitsOwnContent(Point local) const override;

 private:
  std::pair<std::size_t, std::size_t> range(int begin, int end) const;

  std::string text_;
  std::vector<TextFormat> formats_;  // one per character
  TextFormat defaultFormat_;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  bool multiline_ = false;
  bool wordWrap_ = false;
  TextAutoSize autoSize_ = TextAutoSize::None;
};

}  // namespace platform
