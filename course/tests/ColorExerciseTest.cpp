/*
 * Plays colouring pages through taps on swatches, areas and the tick, and checks paint, glow,
 * sounds and the tick's frame. A test calls showColoring() first, which builds the page from JSON
 * and fills areas_ and swatches_; area(n) and swatch(n) then pick from these lists, counting from
 * 1. The rules for a right area come from the exercise's kind and props: a list of right areas, a
 * colour for each area, or no condition at all. Sounds are told apart by their lengths.
 */
#include "course/containers/exercises/color/ColorExercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "course/consts/Colors.h"
#include "course/tests/ExerciseTestSupport.h"
#include "platform/display/Shape.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {
namespace {

using testing::at;
using testing::placeholder;

// Colouring pages: areas of 100 by 100 in a row, 150 apart, the palette's swatches below them
// and the tick; the palette's placeholder comes first among the exercise's unless told.
class ColorExerciseTest : public testing::ExerciseTest {
 protected:
  static constexpr int kWordMs = 500;

  void SetUp() override {
    ExerciseTest::SetUp();
    // The two sounds have different lengths, 500 and 700 ms, so that expectHeard() can tell an
    // area's word from the completion sound.
    sound("f.mp3", kWordMs);
    sound("done.mp3", 700);
  }

  // Only the palette's place in the exercise, the kinds, the props and the number of areas and
  // colours vary between pages. The lists are collected after the page is shown, since the
  // components exist only from then on.
  void showColoring(const char* kind, const nlohmann::json& props, int areas,
                    const std::vector<std::uint32_t>& colors, bool paletteLast = false,
                    const char* areaKind = Library::COLORABLE_OBJECT,
                    const nlohmann::json& areaProps = nlohmann::json::object(),
                    const char* swatch = "Swatch") {
    std::string swatches;
    // Depths start at 2 and each swatch stands 70 to the right of the last, which leaves 10
    // between swatches 60 wide.
    for (std::size_t i = 0; i < colors.size(); ++i)
      swatches += at(2 + static_cast<int>(i), swatch, 70.0 * static_cast<double>(i), 0);
    std::string areaPlacements;
    // The third area, with i = 2, gets depth 5 and x 320. Areas start at depth 3 to leave depth 2
    // to a palette that comes first.
    for (int i = 0; i < areas; ++i)
      areaPlacements += at(3 + i, "Area", 20 + 150 * i, 300);
    // Depth 50 puts a late palette above the tick at 40 and above the areas, and its placement is
    // also written last in the list below.
    const std::string palette = at(paletteLast ? 50 : 2, "Palette", 20, 600);
    const nlohmann::json paletteProps{{"colorsOrder", colors}};
    showPage(
        at(1, "Exercise", 0, 0),
        placeholder("Exercise", kind, R"(, "isController": true, "props": )" + props.dump(),
                    (paletteLast ? "" : palette) + areaPlacements + at(40, "Tick", 850, 550) +
                        (paletteLast ? palette : ""),
                    1000, 700) +
            placeholder("Palette", Library::COLOR_PALETTE,
                        R"(, "isController": true, "props": )" + paletteProps.dump(), swatches, 300,
                        60) +
            placeholder("Swatch", Library::COLOR_BUTTON, "", "", 60, 60) +
            placeholder("SpeakingSwatch", Library::COLOR_BUTTON_WITH_CONTENT,
                        R"(, "isController": true, "props": {"sound": "f.mp3"})",
                        at(2, "Look", 0, 0), 60, 60) +
            placeholder("Area", areaKind, R"(, "isController": true, "props": )" + areaProps.dump(),
                        "", 100, 100) +
            testing::tickPlaceholder() + testing::kLook);
    areas_ = all<ColorableObject>();
    swatches_ = all<ColorButton>();
  }

  ColorableObject& area(int n) const { return *areas_[static_cast<std::size_t>(n - 1)]; }
  ColorButton& swatch(int n) const { return *swatches_[static_cast<std::size_t>(n - 1)]; }
  // Exactly one filter is required, so a glow added twice by a second tap on the same swatch would
  // fail.
  static bool glows(const ColorButton& b) {
    return b.filters().size() == 1 && b.filters().front() == toolkit::VisualUtil::GF;
  }
  // The colour the area's shape is painted in; the area shows it only while opaque.
  static std::uint32_t paint(const ColorableObject& a) {
    const auto& t = a.getFirstChildOfType<platform::Shape>()->colorTransform();
    // With the multipliers at zero nothing of the drawing's own colour comes through, and the
    // offsets alone are the painted colour.
    EXPECT_EQ(t.redMultiplier + t.greenMultiplier + t.blueMultiplier, 0);
    return (static_cast<std::uint32_t>(t.redOffset) << 16) |
           (static_cast<std::uint32_t>(t.greenOffset) << 8) |
           static_cast<std::uint32_t>(t.blueOffset);
  }
  // Compares the colour the area reports with the one its shape really shows, and wants it opaque
  // and multiplied, so that a change to only one of these is caught.
  static bool painted(const ColorableObject& a, std::uint32_t color) {
    return a.alpha() == 1 && a.color() == color && paint(a) == color &&
           a.blendMode() == platform::BlendMode::Multiply;
  }
  // A cleared area must forget its colour as well as turn transparent.
  static bool blank(const ColorableObject& a) { return a.alpha() == 0 && a.color() == 0; }

  std::vector<std::shared_ptr<ColorableObject>> areas_;
  std::vector<std::shared_ptr<ColorButton>> swatches_;
};

const nlohmann::json kAreasOneAndThree{{"correctObjects", {3, 1}}};

TEST_F(ColorExerciseTest, TheSwatchesShowTheirColoursAndOnlyTheChosenOneGlows) {
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION, kAreasOneAndThree, 3,
               {Colors::BLUE, Colors::RED, Colors::GREEN});
  ASSERT_EQ(swatches_.size(), 3u);
  // The frame follows the colour and not the swatch's place in the row: blue shows frame 4
  // although it comes first.
  EXPECT_EQ(swatch(1).currentFrame(), 4);
  EXPECT_EQ(swatch(2).currentFrame(), 3);
  EXPECT_EQ(swatch(3).currentFrame(), 1);

  tap(area(1));
  EXPECT_TRUE(blank(area(1))) << "no colour is chosen yet";
  EXPECT_EQ(playing(), 0);
  tap(swatch(1));
  EXPECT_TRUE(glows(swatch(1)));
  tap(swatch(2));
  EXPECT_FALSE(glows(swatch(1)));
  EXPECT_TRUE(glows(swatch(2)));
  tap(swatch(2));
  EXPECT_TRUE(glows(swatch(2)));
  EXPECT_EQ(the<ColorPalette>()->selectedColor(), Colors::RED);
}

TEST_F(ColorExerciseTest, ARightAreaIsPaintedAndSpeaksAndAWrongOneStaysBlankWithWrong) {
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION, kAreasOneAndThree, 3,
               {Colors::BLUE, Colors::RED}, false, Library::COLORABLE_OBJECT, {{"sound", "f.mp3"}});
  tap(swatch(1));
  tap(area(2));
  EXPECT_TRUE(blank(area(2)));
  expectHeard({kWrongMs});

  tap(area(1));
  EXPECT_TRUE(painted(area(1), Colors::BLUE));
  // The glow goes but the chosen colour stays, which is why the next tap on the area counts as the
  // same colour and is silent.
  EXPECT_FALSE(glows(swatch(1))) << "the palette was activated again";
  expectHeard({kWordMs, kCorrectMs});
  tap(area(1));
  EXPECT_EQ(playing(), 0) << "already in the chosen colour";
  tap(swatch(2));
  tap(area(1));
  EXPECT_TRUE(painted(area(1), Colors::RED));
  expectHeard({kWordMs, kCorrectMs});
}

TEST_F(ColorExerciseTest, TheLastRightAreaSolvesThePageWithTheCompletionSoundAndTurnsItOff) {
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION,
               {{"correctObjects", {1, 3}}, {"soundOnComplete", "done.mp3"}}, 3, {Colors::PINK},
               false, Library::COLORABLE_OBJECT, {{"sound", "f.mp3"}});
  tap(swatch(1));
  tap(area(3));
  EXPECT_EQ(tickFrame(), 1);
  tap(area(1));
  EXPECT_EQ(tickFrame(), 2);
  // The completion sound of 700 ms takes the place of the area's own word of 500 ms, and the sound
  // for a right answer still follows.
  expectHeard({700, kCorrectMs});
  tap(swatch(1));
  EXPECT_FALSE(glows(swatch(1))) << "the palette takes no taps";
  tap(area(2));
  EXPECT_EQ(playing(), 0) << "the areas take no taps";
}

TEST_F(ColorExerciseTest, TheTickPaintsTheRightAreasAndTheNextPressClearsEveryArea) {
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION, kAreasOneAndThree, 3, {Colors::ORANGE});
  tap(swatch(1));
  tap(area(3));
  advance(2000);
  tap(*tick());
  EXPECT_EQ(tickFrame(), 2);
  // Area 3 was painted by hand and area 1 by the solution. A palette of one colour makes the
  // solution's choice predictable.
  EXPECT_TRUE(painted(area(1), Colors::ORANGE));
  EXPECT_TRUE(painted(area(3), Colors::ORANGE));
  EXPECT_TRUE(blank(area(2)));
  tap(swatch(1));
  EXPECT_FALSE(glows(swatch(1)));

  tap(*tick());
  EXPECT_EQ(tickFrame(), 1);
  // Area 3 is cleared too, although the pupil had painted it before the solution was shown.
  for (int n : {1, 2, 3})
    EXPECT_TRUE(blank(area(n)));
  EXPECT_FALSE(glows(swatch(1)));
  tap(area(1));
  EXPECT_TRUE(painted(area(1), Colors::ORANGE)) << "the colour chosen before is still chosen";
}

TEST_F(ColorExerciseTest, TheSolutionDrawsEachColourFromThePalettesList) {
  const std::vector<std::uint32_t> colors{Colors::GREEN, Colors::YELLOW, Colors::BLUE};
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION, {{"correctObjects", {1, 2, 3, 4, 5, 6}}}, 6,
               colors);
  tap(*tick());
  // All six areas are right and the palette has three colours, so only membership in the list is
  // checked, not which colour an area got.
  for (const auto& a : areas_) {
    EXPECT_EQ(a->alpha(), 1);
    EXPECT_NE(std::find(colors.begin(), colors.end(), a->color()), colors.end());
  }
}

TEST_F(ColorExerciseTest, ARefreshLeavesEveryAreaBlankNoColourChosenAndNoGlow) {
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION, kAreasOneAndThree, 3,
               {Colors::BLUE, Colors::RED});
  tap(swatch(1));
  tap(area(1));
  tap(swatch(2));
  tap(area(3));
  ASSERT_EQ(tickFrame(), 2);
  vellin::RefreshManager::refreshRequest();
  // The request alone is not enough: the host must settle before the refreshed page can be
  // checked.
  host_->settle();
  EXPECT_EQ(tickFrame(), 1);
  for (int n : {1, 2, 3})
    EXPECT_TRUE(blank(area(n)));
  for (int n : {1, 2})
    EXPECT_FALSE(glows(swatch(n)));
  tap(area(1));
  EXPECT_TRUE(blank(area(1))) << "no colour is chosen";
  tap(swatch(2));
  tap(area(1));
  EXPECT_TRUE(painted(area(1), Colors::RED)) << "the palette and the areas take taps";
}

TEST_F(ColorExerciseTest, EachAreaOfItsOwnColourTakesOnlyThatColourAndTheSolutionPaintsIt) {
  // The colours are matched to areas by position, so area 1 wants red and area 2 blue. The palette
  // lists them the other way round, which makes swatch 1 blue and wrong for area 1.
  showColoring(Library::COLOR_EXERCISE_WITH_ID, {{"colorIDs", {Colors::RED, Colors::BLUE}}}, 2,
               {Colors::BLUE, Colors::RED}, false, Library::COLORABLE_OBJECT_WITH_ID);
  tap(swatch(1));
  tap(area(1));
  EXPECT_TRUE(blank(area(1)));
  expectHeard({kWrongMs});
  tap(area(2));
  EXPECT_TRUE(painted(area(2), Colors::BLUE));
  // One of the two areas is still blank, so the page is not solved.
  EXPECT_EQ(tickFrame(), 1);

  tap(*tick());
  // Each area has one right colour here, so the exact result can be checked.
  EXPECT_TRUE(painted(area(1), Colors::RED));
  EXPECT_TRUE(painted(area(2), Colors::BLUE));
  tap(*tick());
  EXPECT_TRUE(blank(area(1)));
  EXPECT_TRUE(blank(area(2)));
}

TEST_F(ColorExerciseTest, FreeColouringPaintsAnyAreaInAnyNewColourWithCorrect) {
  showColoring(Library::COLOR_EXERCISE, nlohmann::json::object(), 2,
               {Colors::YELLOW, Colors::GREEN});
  tap(swatch(1));
  tap(area(2));
  EXPECT_TRUE(painted(area(2), Colors::YELLOW));
  // These areas have no sound of their own, so only the sound for a right answer is heard.
  expectHeard({kCorrectMs});
  tap(area(2));
  EXPECT_EQ(playing(), 0);
  tap(swatch(2));
  tap(area(2));
  EXPECT_TRUE(painted(area(2), Colors::GREEN));
  EXPECT_TRUE(glows(swatch(2))) << "free colouring keeps the choice glowing";
  expectHeard({kCorrectMs});
}

TEST_F(ColorExerciseTest, AButtonWithContentSpeaksWhenTappedAndPaintsItsRememberedColour) {
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION, kAreasOneAndThree, 3,
               {Colors::BLUE, Colors::RED}, false, Library::COLORABLE_OBJECT,
               nlohmann::json::object(), "SpeakingSwatch");
  auto buttons = all<ColorButtonWithContent>();
  ASSERT_EQ(buttons.size(), 2u);
  tap(*buttons[1]);
  EXPECT_FALSE(buttons[1]->filters().empty()) << "it glows";
  EXPECT_EQ(playing(), 1);
  vellin::RefreshManager::refreshRequest();
  host_->settle();
  EXPECT_EQ(playing(), 0) << "a refresh silences it";
  EXPECT_TRUE(buttons[1]->filters().empty());
  // The refresh also dropped the chosen colour, so the button must be tapped again before an area
  // can be painted. The wait that follows outlasts its word of 500 ms.
  tap(*buttons[1]);
  advance(2000);
  tap(area(3));
  EXPECT_TRUE(painted(area(3), Colors::RED));
}

TEST_F(ColorExerciseTest, APaletteWhosePlaceholderCompletesLastStillWorks) {
  showColoring(Library::COLOR_EXERCISE_WITH_SOLUTION, kAreasOneAndThree, 3,
               {Colors::BLUE, Colors::RED}, /*paletteLast=*/true);
  // Red shows its frame and paints as usual, so the page must not depend on the palette being
  // ready before the areas.
  EXPECT_EQ(swatch(2).currentFrame(), 3);
  tap(swatch(2));
  EXPECT_TRUE(glows(swatch(2)));
  tap(area(1));
  EXPECT_TRUE(painted(area(1), Colors::RED));
}

}  // namespace
}  // namespace tiravo
