/*
 * Checks text set through Pango: the fonts chosen, box sizes, character positions, formats and the
 * reuse of shaped layouts. The tests share the RenderTest stage and build their fields with
 * field(), leaving the suites to differ by alias only. Widths depend on the font, so they are
 * compared with the field's own measurements or loose bounds rather than fixed numbers. Where the
 * drawn result matters, a frame or snapshot is rendered first and its pixels are scanned for ink.
 */
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <set>
#include <string>

#include "platform/display/TextField.h"
#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;

class TextTest : public RenderTest {
 protected:
  std::shared_ptr<TextField> field(const std::string& text, double size = 32) {
    return textOfSize(text, size);
  }
};

using TextFonts = TextTest;
using TextSize = TextTest;
using TextPositions = TextTest;
using TextFormats = TextTest;
using TextLayouts = TextTest;

// The families of the fonts pango chose for the field's text.
std::set<std::string> fontsOf(const TextField& field) {
  std::set<std::string> families;
  PangoLayout* layout = PangoTextMeasurer::instance().layoutOf(field).layout();
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    // Pango ends each line with a null run, which has no font to describe and is skipped.
    if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter)) {
      PangoFontDescription* font = pango_font_describe(run->item->analysis.font);
      // The family name belongs to the description, so it is copied into the set before the
      // description is freed.
      families.insert(pango_font_description_get_family(font));
      pango_font_description_free(font);
    }
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
  return families;
}

TEST_F(TextFonts, TextIsSetInAndikaAndEmojiInColour) {
  auto plain = field("Aa Gg");
  EXPECT_EQ(fontsOf(*plain), std::set<std::string>{"Andika"});

  auto emoji = field("\xF0\x9F\x98\x80");  // a grinning face
  stage().addChild(emoji);
  renderer.renderFrame();
  // The glyph comes in its own colours though the text colour is black.
  bool coloured = false;
  for (int y = 0; y < 50 && !coloured; ++y) {
    for (int x = 0; x < 50 && !coloured; ++x) {
      std::uint32_t p = pixelAt(renderer.surface(), x, y);
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Black text on white gives greys, whose three channels agree; a gap of more than 60 to blue
      // can only come from a coloured glyph.
      coloured = std::abs(r - b) > 60 || std::abs(g - b) > 60;
    }
  }
  EXPECT_TRUE(coloured);
}

TEST_F(TextSize, AutomaticSizeFitsTheBoxToTheTextAndKeepsItsAnchor) {
  struct Case {
    TextAutoSize mode;
    double anchorShare;  // which point of the box stays put: 0 left, 0.5 centre, 1 right
  };
  for (const auto& c : {Case{TextAutoSize::Left, 0}, Case{TextAutoSize::Center, 0.5},
                        Case{TextAutoSize::Right, 1}}) {
    auto label = field("Unit 3");
    label->setX(100);
    label->setWidth(300);
    // With x 100 and width 300 the anchor is 100, 250 or 400. Taken before setAutoSize, it shows
    // that x moves as the width shrinks: the right edge, for one, must still be at 400.
    double anchor = label->x() + label->width() * c.anchorShare;
    label->setAutoSize(c.mode);
    EXPECT_NEAR(label->width(), label->textWidth() + 2 * TextField::kGutter, 1e-9);
    EXPECT_NEAR(label->height(), label->textHeight() + 2 * TextField::kGutter, 1e-9);
    EXPECT_NEAR(label->x() + label->width() * c.anchorShare, anchor, 1e-9);
    EXPECT_GT(label->textWidth(), 50);
    EXPECT_LT(label->textWidth(), 150);
    // Longer text grows the box about the same anchor.
    label->setText("Review 2 (Ee, Ff, Gg, Hh)");
    EXPECT_NEAR(label->width(), label->textWidth() + 2 * TextField::kGutter, 1e-9);
    EXPECT_NEAR(label->x() + label->width() * c.anchorShare, anchor, 1e-9);
  }
}

TEST_F(TextSize, WrappedTextKeepsItsWidthAndGrowsDownwards) {
  auto bubble = field("The dog runs to the big red ball and jumps");
  bubble->setMultiline(true);
  bubble->setWordWrap(true);
  bubble->setWidth(200);
  // With word wrap on, automatic size leaves the width at 200 and fits only the height. The text
  // itself gets 200 less a gutter on each side.
  bubble->setAutoSize(TextAutoSize::Left);
  EXPECT_DOUBLE_EQ(bubble->width(), 200);
  EXPECT_GE(bubble->numLines(), 3);
  EXPECT_LE(bubble->textWidth(), 200 - 2 * TextField::kGutter);
  EXPECT_NEAR(bubble->height(), bubble->textHeight() + 2 * TextField::kGutter, 1e-9);
  // Decision 13: the field measures its box, in its parent's coordinates.
  bubble->setScaleX(2);
  EXPECT_DOUBLE_EQ(bubble->width(), 400);
}

TEST_F(TextPositions, CharacterPositionsMatchTheTextAndALineBreakIsOneCharacter) {
  auto story = field("ab\r\ncd");
  story->setMultiline(true);
  // The pair \r\n is stored as a single \n, leaving five characters: the break is index 2 and 'c'
  // is index 3.
  ASSERT_EQ(story->text(), "ab\ncd");
  ASSERT_EQ(story->length(), 5);
  Rect a = story->characterBounds(0), c = story->characterBounds(3);
  EXPECT_NEAR(c.x, a.x, 0.5);  // 'c' starts the second line
  EXPECT_GT(c.y, a.y + 20);
  EXPECT_GT(story->characterBounds(1).x, a.right() - 0.5);
  // Each visible character's box must lead back to its own index when probed at its centre; the
  // line break at index 2 is left out.
  for (int i : {0, 1, 3, 4}) {
    Rect box = story->characterBounds(i);
    EXPECT_EQ(story->characterAt({box.x + box.width / 2, box.y + box.height / 2}), i) << i;
  }
  // Index 5 is one past the end and gives an empty box, while a point off the text gives -1.
  EXPECT_TRUE(story->characterBounds(5).isEmpty());
  EXPECT_EQ(story->characterAt({-50, -50}), -1);
}

TEST_F(TextFormats, ARecolouredRangeKeepsEveryGlyphWhereItWas) {
  auto karaoke = field("Little Red Riding Hood", 40);
  karaoke->setAutoSize(TextAutoSize::Left);
  // Collects the opacity of every snapshot pixel and ignores colour, so equal lists mean that no
  // glyph moved. The stage would not serve here, since its white background makes every pixel
  // opaque.
  auto coverage = [&](const char* name) {
    auto path = testing::outputPath(name);
    EXPECT_TRUE(Renderer::writeSnapshot(*karaoke, path));
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.string().c_str());
    std::vector<std::uint32_t> alphas;
    for (int y = 0; y < cairo_image_surface_get_height(picture); ++y) {
      for (int x = 0; x < cairo_image_surface_get_width(picture); ++x)
        alphas.push_back(pixelAt(picture, x, y) >> 24);
    }
    cairo_surface_destroy(picture);
    return alphas;
  };
  const auto before = coverage("text-before-recolour");
  // Only the colour is set; size and the rest stay unset, so the range keeps its size of 40.
  TextFormat blue;
  blue.color = 0x0033FF;
  // The end index is exclusive: "Little " takes 0 to 6, and "Red" is 7, 8 and 9.
  karaoke->setTextFormat(blue, 7, 10);  // "Red"
  EXPECT_EQ(karaoke->textFormat(7, 10).color, 0x0033FFu);
  // Asked about the whole text, which now has two colours, the format leaves its colour empty
  // instead of picking one.
  EXPECT_FALSE(karaoke->textFormat().color.has_value());
  const auto after = coverage("text-after-recolour");
  EXPECT_EQ(before, after);

  // And the range is blue on the stage.
  stage().addChild(karaoke);
  renderer.renderFrame();
  Rect e = karaoke->characterBounds(8);
  bool blueInk = false;
  for (int y = static_cast<int>(e.y); y < e.bottom(); ++y) {
    for (int x = static_cast<int>(e.x); x < e.right(); ++x) {
      std::uint32_t p = pixelAt(renderer.surface(), x, y);
      // White paper also has a high blue channel, so red must be low too; the black letters fail
      // on blue.
      blueInk = blueInk || ((p & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) < 0x60);
    }
  }
  EXPECT_TRUE(blueInk);
}

TEST_F(TextLayouts, ShapedTextIsKeptUntilTheTextOrAFormatChanges) {
  auto label = field("Picture Dictionary");
  stage().addChild(label);
  renderer.renderFrame();
  const TextLayoutCache* shaped = label->layoutCache();
  ASSERT_NE(shaped, nullptr);
  label->setX(50);
  label->setAlpha(0.5);
  renderer.renderFrame();
  // Moving and fading do not affect shaping, so the very same cache object must survive the frame.
  // The measurer must return it as well, not build a second one.
  EXPECT_EQ(label->layoutCache(), shaped);
  EXPECT_EQ(&PangoTextMeasurer::instance().layoutOf(*label), shaped);

  label->setText("Let's Write");
  // The cache is dropped at once by the change itself and built again by the next frame. The test
  // looks for null because a new cache could land at the old address.
  EXPECT_EQ(label->layoutCache(), nullptr);
  renderer.renderFrame();
  shaped = label->layoutCache();
  TextFormat bold;
  bold.bold = true;
  label->setTextFormat(bold);
  EXPECT_EQ(label->layoutCache(), nullptr);
}

TEST_F(TextLayouts, TextShowsOnlyInsideItsBox) {
  auto label = field("WWWWWWWWWW", 40);
  label->setWidth(60);
  label->setHeight(60);
  label->setX(10);
  label->setY(10);
  stage().addChild(label);
  renderer.renderFrame();
  int inkInside = 0, inkOutside = 0;
  // Ten wide letters at size 40 run far past a box 60 wide, so the scan goes on to x 300 to catch
  // ink beyond the box, which covers 10 to 70 on both axes.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 300; ++x) {
      // Anything but pure white is ink, so even a faint smoothed edge outside the box fails the
      // test.
      bool ink = pixelAt(renderer.surface(), x, y) != 0xFFFFFFFF;
      (x >= 10 && x < 70 && y >= 10 && y < 70 ? inkInside : inkOutside) += ink;
    }
  }
  EXPECT_GT(inkInside, 100);
  EXPECT_EQ(inkOutside, 0);
  EXPECT_FALSE(label->selectable());
}

}  // namespace
}  // namespace platform
