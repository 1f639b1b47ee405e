/*
 * Shapes a text field into a pango layout once, in the constructor, and afterwards answers
 * questions about it: its size, where it sits in the box, where a character is and which character
 * lies under a point. Fields count characters while pango counts UTF-8 bytes, and the table of
 * byte offsets translates both ways. Drawing and both character queries go through the same
 * origin, so they agree on where the text stands.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {

double fromPango(int units) {
  return static_cast<double>(units) / PANGO_SCALE;
}

int toPango(double value) {
  // The cast drops the fraction below one pango unit, of which there are 1024 to a pixel: 1.5
  // becomes 1536.
  return static_cast<int>(value * PANGO_SCALE);
}

void insert(PangoAttrList* list, PangoAttribute* attribute, int begin, int end) {
  // The range is in bytes with the end left out. Inserting hands the attribute to the list, so it
  // is not freed here.
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

// The caller frees the result. The size is set as absolute, so 12 means 12 units of the layout and
// not 12 points.
PangoFontDescription* describe(const TextFormat& format) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, format.font.value_or("Andika").c_str());
  pango_font_description_set_absolute_size(font, format.size.value_or(12) * PANGO_SCALE);
  pango_font_description_set_weight(
      font, format.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(
      font, format.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return font;
}

void addFormat(PangoAttrList* list, const TextFormat& format, int begin, int end) {
  PangoFontDescription* font = describe(format);
  insert(list, pango_attr_font_desc_new(font), begin, end);
  pango_font_description_free(font);
  std::uint32_t color = format.color.value_or(0);
  // Pango's colour channels have 16 bits. Multiplying by 257 repeats the byte, so 0x80 becomes
  // 0x8080 and 0xFF becomes exactly 0xFFFF.
  insert(list,
         pango_attr_foreground_new(static_cast<guint16>(((color >> 16) & 0xFF) * 257),
                                   static_cast<guint16>(((color >> 8) & 0xFF) * 257),
                                   static_cast<guint16>((color & 0xFF) * 257)),
         begin, end);
  if (format.underline.value_or(false))
    insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), begin, end);
  if (double spacing = format.letterSpacing.value_or(0); spacing != 0)
    insert(list, pango_attr_letter_spacing_new(toPango(spacing)), begin, end);
}

PangoAlignment alignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
      return PANGO_ALIGN_RIGHT;
    // Pango justifies through a separate switch, which the constructor sets; the alignment here
    // decides only where the lines it does not stretch begin.
    case TextAlign::Left:
    case TextAlign::Justify:
      break;
  }
  return PANGO_ALIGN_LEFT;
}

}  // namespace

TextLayout::TextLayout(PangoContext* context, const TextField& field)
    : layout_(pango_layout_new(context)) {
  const std::string& text = field.text();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have 10 as their top bits, so each other byte starts a character.
    // In a text of one, two and one bytes the table becomes 0, 1, 3 and then 4 for the end.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      byteOffsets_.push_back(static_cast<int>(i));
  }
  byteOffsets_.push_back(static_cast<int>(text.size()));
  const int length = field.length();
  assert(static_cast<int>(byteOffsets_.size()) == length + 1 &&
         "a text field holds one format per character");

  // An empty field gets no attribute runs, so this font alone decides its height.
  PangoFontDescription* base = describe(field.defaultTextFormat());
  pango_layout_set_font_description(layout_, base);
  pango_font_description_free(base);
  pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));

  PangoAttrList* attributes = pango_attr_list_new();
  // Each run takes in as many equal formats as follow one another. Its end may equal the length,
  // which the extra last offset makes a valid index.
  for (int begin = 0; begin < length;) {
    int end = begin + 1;
    while (end < length && field.formatAt(end) == field.formatAt(begin))
      ++end;
    addFormat(attributes, field.formatAt(begin), byteOffsets_[static_cast<std::size_t>(begin)],
              byteOffsets_[static_cast<std::size_t>(end)]);
    begin = end;
  }
  pango_layout_set_attributes(layout_, attributes);
  pango_attr_list_unref(attributes);

  // Alignment and leading hold for the whole field, from its first character.
  const TextFormat& first = length > 0 ? field.formatAt(0) : field.defaultTextFormat();
  align_ = first.align.value_or(TextAlign::Left);
  pango_layout_set_alignment(layout_, alignmentOf(align_));
  pango_layout_set_justify(layout_, align_ == TextAlign::Justify);
  pango_layout_set_spacing(layout_, toPango(std::max(0.0, first.leading.value_or(0))));
  // Without a width pango breaks lines only where the text does. The width is kept at 1 or more,
  // because pango reads a negative one as no width at all.
  if (field.wordWrap()) {
    pango_layout_set_width(layout_,
                           toPango(std::max(1.0, field.boxWidth() - 2 * TextField::kGutter)));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }

  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  extent_ = {fromPango(logical.width), fromPango(logical.height),
             pango_layout_get_line_count(layout_)};
  logicalX_ = fromPango(logical.x);
}

TextLayout::~TextLayout() {
  g_object_unref(layout_);
}

Point TextLayout::origin(const TextField& field) const {
  const double gutter = TextField::kGutter;
  // A wrapping layout aligns its lines within the box width itself.
  if (field.wordWrap())
    return {gutter, gutter};
  // The room goes negative when the text is wider than the box: centred text then sticks out
  // equally on both sides, right-aligned text on the left.
  double room = field.boxWidth() - 2 * gutter - extent_.width;
  double share = align_ == TextAlign::Center ? 0.5 : align_ == TextAlign::Right ? 1.0 : 0.0;
  return {gutter - logicalX_ + room * share, gutter};
}

Rect TextLayout::characterBounds(const TextField& field, int index) const {
  // The last offset marks the end of the text and no character, so the valid indices stop one
  // short of the table.
  if (index < 0 || index + 1 >= static_cast<int>(byteOffsets_.size()))
    return {};
  PangoRectangle box;
  pango_layout_index_to_pos(layout_, byteOffsets_[static_cast<std::size_t>(index)], &box);
  double x = fromPango(box.x), width = fromPango(box.width);
  // Pango gives a right-to-left character a negative width measured from its right edge; this
  // turns it into a left edge and a positive width.
  if (width < 0) {
    x += width;
    width = -width;
  }
  Point at = origin(field);
  return {at.x + x, at.y + fromPango(box.y), width, fromPango(box.height)};
}

int TextLayout::characterAt(const TextField& field, Point local) const {
  Point at = origin(field);
  int byte = 0, trailing = 0;
  if (!pango_layout_xy_to_index(layout_, toPango(local.x - at.x), toPango(local.y - at.y), &byte,
                                &trailing)) {
    // The point lies outside the laid-out text.
    return -1;
  }
  // The character is the last one that starts at or before the byte. With offsets 0, 1, 3, 4, byte
  // 1 finds the 3 at place 2 and gives character 1.
  auto next = std::upper_bound(byteOffsets_.begin(), byteOffsets_.end(), byte);
  return static_cast<int>(next - byteOffsets_.begin()) - 1;
}

}  // namespace platform
