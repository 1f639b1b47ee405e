/*
 * Builds movies from JSON text and checks that the objects or the parsed data match what the text
 * says. The fixture writes a small picture and builds one page movie before each of its tests, and
 * the tests then make fresh objects from that movie and move them between frames. The tree test
 * compares whole text dumps, while the others look at details a dump leaves out, such as cap
 * styles, script calls and roots. Two tests without the fixture stop after reading, so they need
 * no host, class or picture.
 */
#include <gtest/gtest.h>

#include "MovieHostTest.h"
#include "MovieTestSupport.h"

namespace platform {
namespace {

using testing::dumpTree;
using testing::RecordingPlaceholder;
using testing::RecordingProps;

// A page as content movies have them: artwork, nested symbols, a text field, a bitmap, a
// mask, a props object and a placeholder with its request.
const char* const kPageMovie = R"({
  "version": 1,
  "root": "Main",
  "symbols": {
    "Main": {
      "frames": [
        {"place": [
          {"depth": 1, "symbol": "Props"},
          {"depth": 2, "name": "background", "shape": [
            {"fill": {"color": "#FFF4D6"}},
            {"path": "M 0 0 L 1024 0 L 1024 768 L 0 768 L 0 0"},
            {"endFill": true}]}
         ],
         "script": [{"call": "stop"}]},
        {"place": [
          {"depth": 2, "name": "background", "shape": [
            {"fill": {"color": "#FFF4D6"}},
            {"path": "M 0 0 L 1024 0 L 1024 768 L 0 768 L 0 0"},
            {"endFill": true}]},
          {"depth": 3, "symbol": "Page", "name": "page"}
        ]}
      ]
    },
    "Props": {"class": "test.Props", "frames": [{"script": [
      {"call": "setProp", "key": "homeDisabled", "value": true},
      {"call": "setProp", "key": "refreshDisabled", "value": true}]}]},
    "Page": {"frames": [{"place": [
      {"depth": 1, "name": "title", "x": 312, "y": 40, "text": {
        "text": "Aa", "font": "Andika", "size": 48, "color": "#0033FF", "align": "center",
        "width": 400, "height": 60, "multiline": true}},
      {"depth": 2, "name": "dot", "bitmap": {"file": "dot.png"}, "x": 20, "y": 30, "alpha": 0.5},
      {"depth": 3, "name": "window", "shape": [
        {"fill": {"color": 0}}, {"path": "M 0 0 L 200 0 L 200 200 L 0 200 L 0 0"}]},
      {"depth": 4, "name": "star", "symbol": "Star", "mask": 3, "x": 50, "y": 60,
       "scale": 2, "rotation": 90},
      {"depth": 5, "name": "tap", "symbol": "PHTapTap", "x": 100, "y": 400,
       "filters": [{"glow": {"color": "#0033FF", "blurX": 8, "blurY": 8}}],
       "blendMode": "multiply"}
    ]}]},
    "Star": {"frames": [{"place": [
      {"depth": 1, "shape": [
        {"radialFill": {"colors": ["#FFEE00", "#FF9900"], "alphas": [1, 0.5],
                        "ratios": [0, 255], "box": [20, 0, 0, 20, 0, 0]}},
        {"path": "M 20 0 Q 20 20 0 20 Q -20 20 -20 0 Q -20 -20 0 -20 Q 20 -20 20 0"},
        {"endFill": true},
        {"line": {"thickness": 3, "color": "#663300", "caps": "none", "joints": "miter"}},
        {"path": "M -10 0 C -5 -8 5 -8 10 0"},
        {"line": "none"}]}
    ]}]},
    "Answer": {"frames": [{"place": [
      {"depth": 1, "shape": [{"fill": {"color": "#00AA00"}}, {"path": "M 0 0 L 50 0 L 25 40 L 0 0"}]}
    ]}]},
    "PHTapTap": {"class": "test.Placeholder", "frames": [{"place": [
      {"depth": 1, "shape": [{"fill": {"color": "#CCCCCC", "alpha": 0.25}},
                             {"path": "M 0 0 L 300 0 L 300 200 L 0 200 L 0 0"}]},
      {"depth": 2, "symbol": "Answer", "name": "answer"}
    ], "script": [{"call": "setup", "kind": "vendel.tiravo.containers.exercises.tap.TapTap",
                   "isController": true,
                   "props": {"answersSettings": [{"id": 1, "sound": "ant.mp3"}],
                             "colorsOrder": [{"$color": "GREEN"}, {"$color": "PINK"}]}}]}]}
  }
})";

class MovieRoundTrip : public testing::MovieHostTest {
 protected:
  // The base goes first because it readies the course folder, the host and the test classes that
  // the movie names. The picture comes next, so that dot.png is in the folder before the movie
  // that uses it is read.
  void SetUp() override {
    MovieHostTest::SetUp();
    // Width and height differ, so the "4x3" in the dump would show a swap of the two.
    PixelBlock dot(4, 3, true, 0xFF336699);
    // A fatal failure here leaves SetUp at once with `movie_` still null, and the test framework
    // then skips the test body, so no test runs into the null movie.
    ASSERT_TRUE(dot.writePng((root_ / "dot.png").string()));
    movie_ = testing::buildMovie(kPageMovie, MovieReader::bitmapsIn(root_.string()));
  }

  // The main object showing its page.
  std::shared_ptr<Clip> mainOnPage() {
    // The cast is unchecked and relies on "Main" naming no class of its own, which makes it a
    // plain Clip. The jump is needed because only the second frame places "page".
    auto main = std::static_pointer_cast<Clip>(movie_->makeMain());
    main->gotoAndStop(2);
    return main;
  }

  // Built anew for each test. It is const, so making several objects from it in one test leaves
  // the description they share as it was.
  std::shared_ptr<const Movie> movie_;
};

// Compares the whole tree on both frames, so an object too many, a lost property or a wrong order
// fails as surely as a missing child. Objects appear in depth order, with drawings listed under
// their shape.
TEST_F(MovieRoundTrip, AMovieBuildsTheTreeItDescribes) {
  auto main = std::static_pointer_cast<Clip>(movie_->makeMain());
  // Frame 1 has run its stop call by the time makeMain returns, so the root's line lacks
  // "playing". The one-frame props clip lacks it too, though it has no stop call.
  EXPECT_EQ(dumpTree(*main), R"(platform.Clip root frame 1/2
  test.Props @1 frame 1/1
  platform.Shape "background" @2
    | fill #FFF4D6 1
    | path M 0 0 L 1024 0 L 1024 768 L 0 768 L 0 0
    | endFill
)");

  main->gotoAndStop(2);
  // The props object is gone because frame 2 places nothing at depth 1. Short forms in the JSON
  // show up in full here: "scale": 2 becomes "scale 2,2", the colour 0 becomes #000000, and fills
  // and lines without an alpha get 1. The window's fill has no endFill in the JSON, and none is
  // added on reading back.
  EXPECT_EQ(dumpTree(*main), R"(platform.Clip root frame 2/2
  platform.Shape "background" @2
    | fill #FFF4D6 1
    | path M 0 0 L 1024 0 L 1024 768 L 0 768 L 0 0
    | endFill
  platform.Clip "page" @3 frame 1/1
    platform.TextField "title" @1 at 312,40 "Aa" Andika 48 #0033FF box 400x60 multiline
    platform.Bitmap "dot" @2 at 20,30 alpha 0.5 4x3 smooth
    platform.Shape "window" @3
      | fill #000000 1
      | path M 0 0 L 200 0 L 200 200 L 0 200 L 0 0
    platform.Clip "star" @4 at 50,60 scale 2,2 rotation 90 masked by @3 frame 1/1
      platform.Shape @1
        | radialFill #FFEE00/1@0 #FF9900/0.5@255
        | path M 20 0 Q 20 20 0 20 Q -20 20 -20 0 Q -20 -20 0 -20 Q 20 -20 20 0
        | endFill
        | line 3 #663300 1
        | path M -10 0 C -5 -8 5 -8 10 0
        | line none
    test.Placeholder "tap" @5 at 100,400 blend 1 [glow #0033FF] frame 1/1
      platform.Shape @1
        | fill #CCCCCC 0.25
        | path M 0 0 L 300 0 L 300 200 L 0 200 L 0 0
      platform.Clip "answer" @2 frame 1/1
        platform.Shape @1
          | fill #00AA00 1
          | path M 0 0 L 50 0 L 25 40 L 0 0
)");
}

// Checks the drawing's elements themselves, since the text dump leaves out a line's caps and
// joints.
TEST_F(MovieRoundTrip, PathsReadBackAsWrittenWithTheirStylesBeforeThem) {
  auto star = std::static_pointer_cast<Clip>(movie_->makeSymbol("Star"));
  auto drawing = std::static_pointer_cast<Shape>(star->childAt(0))->graphics().readBack();
  // The six are fill, path, end of fill, line, path and "line none", in the order written. The
  // size is asserted because the indexing below depends on it.
  ASSERT_EQ(drawing.size(), 6u);
  auto curve = std::get<GraphicsPath>(drawing[1]);
  // One move and four curves take 2 + 4 * 4 = 18 numbers, a control point before the end point in
  // each curve.
  EXPECT_EQ(curve.commands,
            (std::vector<PathCommand>{PathCommand::Move, PathCommand::Curve, PathCommand::Curve,
                                      PathCommand::Curve, PathCommand::Curve}));
  EXPECT_EQ(curve.data, (std::vector<double>{20, 0, 20, 20, 0, 20, -20, 20, -20, 0, -20, -20, 0,
                                             -20, 20, -20, 20, 0}));
  auto line = std::get<GraphicsStroke>(drawing[3]);
  EXPECT_EQ(line.thickness, 3);
  EXPECT_EQ(line.caps, CapStyle::None);
  EXPECT_EQ(line.joints, JointStyle::Miter);
  EXPECT_EQ(std::get<GraphicsPath>(drawing[4]).commands.back(), PathCommand::Cubic);
  // "line": "none" is kept as a stroke element that draws nothing, so it ends the line before it
  // instead of vanishing from the list.
  EXPECT_FALSE(std::get<GraphicsStroke>(drawing[5]).drawsLine());
}

TEST_F(MovieRoundTrip, FrameCallsReachTheClassesThatTakeThem) {
  auto main = std::static_pointer_cast<Clip>(movie_->makeMain());
  // The checked cast gives null when the symbol's class name did not lead to a RecordingProps, and
  // the assertion then ends the test before the pointer is used. Index 0 is the props object
  // because it has the lowest depth.
  auto props = std::dynamic_pointer_cast<RecordingProps>(main->childAt(0));
  ASSERT_TRUE(props);
  // Both keys are there although no frame has been advanced: a clip's first-frame calls run while
  // it is being made.
  EXPECT_EQ(props->props, (nlohmann::json{{"homeDisabled", true}, {"refreshDisabled", true}}));
  EXPECT_FALSE(main->isPlaying()) << "the root's stop call";

  main->gotoAndStop(2);
  auto page = std::static_pointer_cast<Clip>(main->childByName("page"));
  auto placeholder = std::dynamic_pointer_cast<RecordingPlaceholder>(page->childByName("tap"));
  ASSERT_TRUE(placeholder);
  // One arrival on the page gives exactly one setup call. A second entry would mean the script ran
  // again.
  ASSERT_EQ(placeholder->setups.size(), 1u);
  const auto& setup = placeholder->setups[0];
  EXPECT_EQ(setup.componentType, "vendel.tiravo.containers.exercises.tap.TapTap");
  EXPECT_TRUE(setup.isController);
  // The call in the JSON has no such setting, so it must stay unset rather than pick up a value.
  EXPECT_FALSE(setup.addToSelfIndex);
  // Each {"$color": name} object arrives as a plain number, for example 0x40A50A = 64 * 65536 +
  // 165 * 256 + 10 = 4236554. The rest of the props stay as written.
  EXPECT_EQ(setup.props, nlohmann::json::parse(R"({
    "answersSettings": [{"id": 1, "sound": "ant.mp3"}],
    "colorsOrder": [4236554, 16745454]})"))
      << "GREEN is 0x40A50A and PINK 0xFF83EE";
}

TEST(MovieFrameCalls, PropsReachTheEngineAsWritten) {
  const std::string value = R"({"none": null, "flags": [true, false], "id": -5,
    "big": 18446744073709551615, "ratio": 1.5, "sound": "\u00e9t\u00e9\n.mp3",
    "settings": [{"correctChoices": [2, 5], "correctSounds": []}, {}]})";
  // The same text is put into the movie here and parsed on its own below, so the expected value is
  // not spelled out twice. The movie is only read, so no class has to take the call.
  auto movie = testing::readMovie(R"({"version": 1, "root": "Main", "symbols": {"Main": {
    "frames": [{"script": [{"call": "setProp", "key": "all", "value": )" +
                                  value + "}]}]}}}");
  // A missing symbol, frame or call, or a call of another kind, throws here and fails the test
  // instead of reading something else.
  const auto& call = std::get<SetPropCall>(movie.symbols.at(0).frames.at(0).calls.at(0));
  EXPECT_EQ(call.key, "all");
  EXPECT_EQ(call.value, nlohmann::json::parse(value));
}

TEST(MovieLooks, FiltersAndColourTransformsTakeTheirSettingsAndKeepTheirDefaults) {
  auto movie = testing::readMovie(R"({"version": 1, "root": "Main", "symbols": {"Main": {
    "frames": [{"place": [{"depth": 1, "shape": [],
      "colorTransform": {"offset": [255, 0, 0, 0]},
      "filters": [{"dropShadow": {"distance": 3, "angle": 90, "color": "#102030",
                                  "hideObject": true}},
                  {"bevel": {"type": "full", "highlightColor": 65280, "blurX": 2}},
                  {"colorMatrix": [1,0,0,0,0, 0,1,0,0,0, 0,0,1,0,0, 0,0,0,0.5,0]}]}]}]}}})");
  const auto& look = movie.symbols.at(0).frames.at(0).placements.at(0).look;
  ASSERT_EQ(look.filters.size(), 3u);
  // The casts to filter types are unchecked, so their order must follow the order of the filters
  // in the JSON.
  const auto& shadow = static_cast<const DropShadowFilter&>(*look.filters[0]);
  EXPECT_EQ(shadow.distance, 3);
  EXPECT_EQ(shadow.angle, 90);
  EXPECT_EQ(shadow.color, 0x102030u);
  EXPECT_TRUE(shadow.hideObject);
  // Settings the JSON leaves out are compared with a freshly made filter, so the test still holds
  // if a default changes.
  EXPECT_EQ(shadow.blurX, DropShadowFilter().blurX);
  const auto& bevel = static_cast<const BevelFilter&>(*look.filters[1]);
  EXPECT_EQ(bevel.type, BevelType::Full);
  // The colour was given as the number 65280, which is 0x00FF00, while the shadow's was a "#"
  // string: both forms are read.
  EXPECT_EQ(bevel.highlightColor, 0x00FF00u);
  EXPECT_EQ(bevel.blurX, 2);
  EXPECT_EQ(bevel.shadowColor, BevelFilter().shadowColor);
  // The matrix has rows of five, so index 18 = 3 * 5 + 3 is alpha's own factor in the alpha row.
  EXPECT_EQ(static_cast<const ColorMatrixFilter&>(*look.filters[2]).matrix[18], 0.5);
  // Only offsets were given, so the four multipliers keep their neutral value of 1.
  EXPECT_EQ(look.colorTransform, (ColorTransform{1, 1, 1, 1, 255, 0, 0, 0}));
}

TEST_F(MovieRoundTrip, TheMainObjectIsItsMoviesRootForEveryObjectInIt) {
  auto main = mainOnPage();
  auto page = std::static_pointer_cast<Clip>(main->childByName("page"));
  EXPECT_TRUE(main->isMovieRoot());
  // The star sits two levels down, inside "page", so the search for the root has to go past its
  // direct parent.
  EXPECT_EQ(page->childByName("star")->root(), main.get());
  EXPECT_FALSE(movie_->makeSymbol("Main")->isMovieRoot()) << "only the main object is the root";
}

}  // namespace
}  // namespace platform
