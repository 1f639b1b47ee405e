#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };

// The format of a run of text. Every attribute is optional: a partial format (say, only a
// colour) changes just what it sets when applied over another.
struct TextFormat {
  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<std::uint32_t> color;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<TextAlign> align;
  std::optional<double> leading;
  std::optional<double> letterSpacing;

  // Takes every attribute that `over` sets.
  void merge(const TextFormat& over) {
    mergeField(font, over.font);
    mergeField(size, over.size);
    mergeField(color, over.color);
    mergeField(bold, over.bold);
    mergeField(italic, over.italic);
    mergeField(underline, over.underline);
    mergeField(align, over.align);
    mergeField(leading, over.leading);
    mergeField(letterSpacing, over.letterSpacing);
  }

  // This format with `over` applied on top.
  TextFormat applied(const TextFormat& over) const {
    TextFormat result = *this;
    result.merge(over);
    return result;
  }

  // The attributes both formats set to the same value; the others are unset. Folding this over
  // a range's runs gives the range's common format.
  TextFormat common(const TextFormat& other) const {
    TextFormat result;
    commonField(result.font, font, other.font);
    commonField(result.size, size, other.size);
    commonField(result.color, color, other.color);
    commonField(result.bold, bold, other.bold);
    commonField(result.italic, italic, other.italic);
    commonField(result.underline, underline, other.underline);
    commonField(result.align, align, other.align);
    commonField(result.leading, leading, other.leading);
    commonField(result.letterSpacing, letterSpacing, other.letterSpacing);
    return result;
  }

  friend bool operator==(const TextFormat&, const TextFormat&) = default;

 private:
  template <class T>
  static void mergeField(std::optional<T>& field, const std::optional<T>& over) {
    if (over)
      field = over;
  }
  template <class T>
  static void commonField(std::optional<T>& result, const std::optional<T>& a,
                          const std::optional<T>& b) {
    if (a == b)
      result = a;
  }
};

}  // namespace platform
