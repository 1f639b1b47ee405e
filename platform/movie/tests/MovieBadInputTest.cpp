/*
 * Feeds movie documents with one deliberate mistake or more to the movie reader and compares the
 * complete fault text, so both the wording and the place it names are pinned. Small builders wrap
 * a fragment of JSON in an otherwise complete movie, a table pairs each document with its message,
 * and one parameterized test runs the table against a course folder holding a few unusable PNG
 * files. Separate tests cover what a table row cannot show: files that are missing, special or
 * linked, a document above the size limit, and every cut of a valid movie. An empty fault text
 * stands for a movie that was accepted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "MovieTestSupport.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/movie/MovieLimits.h"

namespace platform {
namespace {

// The bytes of a literal that holds NUL bytes, without its terminating one.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  // The length is passed explicitly because building a string from the pointer alone would stop at
  // the first NUL, which would cut the PNG headers below after their signature. N counts the
  // terminator the compiler adds, hence the minus one.
  return std::string(literal, N - 1);
}

// A movie whose one symbol "Main" holds `placements` on its only frame.
std::string withPlacements(const std::string& placements) {
  // The placements land in frame 0 of "Main", so the first one is at
  // /symbols/Main/frames/0/place/0, the place that kAt spells out. Changing this nesting means
  // changing kAt with it.
  return R"({"version": 1, "root": "Main", "symbols": {"Main": {"frames": [{"place": [)" +
         placements + "]}]}}}";
}

// A movie of the given symbols (the text inside "symbols": {...}), rooted at "Main".
std::string withSymbols(const std::string& symbols) {
  return R"({"version": 1, "root": "Main", "symbols": {)" + symbols + "}}";
}

// The pieces joined. (GCC 12 misreads chains of `"..." + std::string` as overlapping copies.)
std::string joined(std::initializer_list<std::string_view> pieces) {
  // The pieces are views, often of temporaries such as a std::to_string result. Those live until
  // the end of the caller's full expression, so the text is copied into a string of its own before
  // returning.
  std::string text;
  for (auto piece : pieces)
    text.append(piece);
  return text;
}

// A chain of `count` symbols, each placing the next.
std::string chainOf(int count) {
  // A count of 3 gives "Main" placing "S1", "S1" placing "S2", and "S2" placing nothing. The table
  // asks for 65, one more than the 64 levels the message allows.
  std::string symbols;
  for (int i = 0; i < count; ++i) {
    auto name = i == 0 ? std::string("Main") : joined({"S", std::to_string(i)});
    // The last symbol gets an empty place list. Naming a symbol after it would give the movie an
    // unknown symbol as a second fault beside the nesting.
    auto place = i + 1 < count
                     ? joined({R"({"depth": 1, "symbol": "S)", std::to_string(i + 1), "\"}"})
                     : std::string();
    symbols += joined({i ? "," : "", "\"", name, "\": {\"frames\": [{\"place\": [", place, "]}]}"});
  }
  return withSymbols(symbols);
}

// 300 instances of a symbol that itself holds 300 drawings: 90,600 objects in one frame.
std::string tooManyObjects() {
  std::string shapes, instances;
  // The loop index serves as the depth in both lists, so the depths 0 to 299 are distinct within
  // each frame and no two placements clash. Neither list is large by itself: it takes the product,
  // 300 times 300 drawings, to pass the limit of 50000 objects in a frame.
  for (int i = 0; i < 300; ++i) {
    auto depth = std::to_string(i);
    shapes += joined({i ? "," : "", R"({"depth": )", depth, R"(, "shape": []})"});
    instances += joined({i ? "," : "", R"({"depth": )", depth, R"(, "symbol": "Leaf"})"});
  }
  return withSymbols(joined({R"("Main": {"frames": [{"place": [)", instances,
                             R"(]}]}, "Leaf": {"frames": [{"place": [)", shapes, "]}]}"}));
}

// Twenty symbols, the fourth named again last.
std::string symbolNamedTwice() {
  // "Main" and "S1" to "S19" make the twenty, so "S3" is the fourth. Its repetition comes last,
  // with many other names between the two.
  std::string symbols = R"("Main": {"frames": [{}]})";
  for (int i = 1; i < 20; ++i)
    symbols += joined({", \"S", std::to_string(i), "\": {\"frames\": [{}]}"});
  // The second "S3" has two frames where the first has one, so the two definitions really differ
  // and keeping either one silently would change the movie.
  return withSymbols(symbols + R"(, "S3": {"frames": [{}, {}]})");
}

// Builds a setup call whose "list" prop is `depth` arrays, one inside the other.
std::string nestedProps(int depth) {
  // Parentheses matter here: with braces the count and the bracket would be taken as two
  // characters of the string. Opening and closing brackets are equal in number, so the text stays
  // well-formed JSON and gets as far as the check on nested props. A depth of 2 gives "[[]]".
  std::string props(static_cast<std::size_t>(depth), '[');
  props += std::string(static_cast<std::size_t>(depth), ']');
  // The symbol has a class and the setup call stands on its first frame, because a setup call
  // elsewhere is a fault of its own, as the SetupOnALaterFrame case shows.
  return withSymbols(R"("Main": {"class": "a.B", "frames": [{"script": [{"call": "setup",
      "kind": "a.C", "props": {"list": )" +
                     props + "}}]}]}");
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores. The message is the whole expected text, including the
// "bad.movie" label in front.
struct BadInput {
  const char* name;
  std::string document;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput. Without it, a failing case would be described by a dump of the struct's bytes.
void PrintTo(const BadInput& input, std::ostream* out) {
  *out << input.name;
}

// The place of the first placement given to withPlacements. Cases append the key at fault, such as
// "/depth", or go straight on with ": expected" when the placement as a whole is wrong. A fault in
// a second placement has to write out its own path with place/1.
const std::string kAt = "bad.movie: /symbols/Main/frames/0/place/0";

// The fault of a bitmap path that could leave the movie's folder.
std::string outsideTheFolder(const std::string& file) {
  // The rejected path is quoted back exactly as the document gave it, so "%2e%2e/x.png" appears
  // undecoded in the message.
  return kAt +
         "/bitmap/file: expected a PNG file of the movie's own folder: a relative path of "
         "names joined by single slashes, ending in \".png\", without \".\" or \"..\" names, "
         "\"\\\", \":\" or \"%\", found \"" +
         file + "\"";
}

// The fault of a bitmap file that cannot be decoded.
std::string undecodable(const std::string& file, const std::string& reason) {
  // This is for paths that pass the rules on names but whose file is unusable. The reason is the
  // part that differs from case to case.
  return kAt + "/bitmap/file: expected a PNG file that can be read and decoded; \"" + file +
         "\": " + reason;
}

// The rows run roughly from the outside of a document to its inside: JSON syntax, top-level keys,
// symbols and frames, placements, shapes, text, bitmaps, and finally script calls and props. Some
// documents break more than one rule, and then the message fixes which one is reported:
// WrongVersion also has no symbols, yet the version is what the reader names.
std::vector<BadInput> badInputs() {
  // Positions in messages count in two ways. JSON columns start at 1: the Truncated text has 26
  // characters and fails at column 27, just past its end. Characters of path data start at 0: in
  // "M 0 0 A 5 5 0 0 1 10 10" the unsupported A is character 6, and "M 0 0 Q 1 2 3" lacks a number
  // at character 13, its length. Numbers after "place" are positions in the array, not depths: in
  // SymbolContainingItselfThroughOthers the faulty placement has depth 1 but is listed second, so
  // it is place/1.
  return {
      {"Empty", "",
       "bad.movie: the document: expected well-formed JSON: parse error at line 1, column 1: "
       "syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
       "literal"},
      {"Truncated", R"({"version": 1, "root": "Ma)",
       "bad.movie: the document: expected well-formed JSON: parse error at line 1, column 27: "
       "syntax error while parsing value - invalid string: missing closing quote; last read: "
       "'\"Ma'"},
      {"Garbage", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"),
       "bad.movie: the document: expected well-formed JSON: parse error at line 1, column 1: "
       "syntax error while parsing value - invalid literal; last read: '\x89'"},
      {"NotAnObject", "[1, 2]", "bad.movie: the document: expected an object, found an array"},
      {"WrongVersion", R"({"version": 2, "root": "Main", "symbols": {}})",
       "bad.movie: /version: expected the format version 1, found 2"},
      {"NoSymbols", R"({"version": 1, "root": "Main", "symbols": {}})",
       "bad.movie: /symbols: expected 1 to 10000 symbols, found 0"},
      {"SymbolsAsArray", R"({"version": 1, "root": "Main", "symbols": []})",
       "bad.movie: /symbols: expected an object of symbols by name, found an array"},
      {"UnknownRoot", withSymbols(R"("Other": {"frames": [{}]})"),
       "bad.movie: /root: expected the name of a symbol of this movie, found \"Main\""},
      {"UnknownTopKey", R"j({"version": 1, "root": "Main", "symbols": {"Main": {"frames": [{}]}},
                           "script": "run()"})j",
       "bad.movie: the document: expected only the keys \"version\", \"root\", \"symbols\", found "
       "\"script\""},
      {"FramesOfWrongType", withSymbols(R"("Main": {"frames": {}})"),
       "bad.movie: /symbols/Main/frames: expected an array, found an object"},
      {"NoFramesWithoutClass", withSymbols(R"("Main": {})"),
       "bad.movie: /symbols/Main: expected the key \"frames\": only a symbol linked to a class "
       "may leave them out"},
      {"DepthAsText", withPlacements(R"({"depth": "1", "shape": []})"),
       kAt + "/depth: expected a whole number from 0 to 1000000, found \"1\""},
      {"AbsurdDepth", withPlacements(R"({"depth": 2000000000, "shape": []})"),
       kAt + "/depth: expected a whole number from 0 to 1000000, found 2000000000"},
      {"FractionalDepth", withPlacements(R"({"depth": 1.5, "shape": []})"),
       kAt + "/depth: expected a whole number from 0 to 1000000, found 1.5"},
      {"MisspeltKey", withPlacements(R"({"depth": 1, "shape": [], "alpah": 0.5})"),
       kAt +
           ": expected only the keys \"depth\", \"symbol\", \"shape\", \"text\", \"bitmap\", "
           "\"name\", \"new\", \"matrix\", \"x\", \"y\", \"scale\", \"scaleX\", \"scaleY\", "
           "\"rotation\", \"alpha\", \"visible\", \"filters\", \"colorTransform\", \"blendMode\", "
           "\"mask\", found \"alpah\""},
      {"RepeatedKey", withPlacements(R"({"depth": 1, "shape": [], "depth": 2})"),
       kAt + ": expected an object that gives each key once, found \"depth\" again"},
      {"SymbolNamedTwice", symbolNamedTwice(),
       "bad.movie: /symbols: expected an object that gives each key once, found \"S3\" again"},
      {"AlphaOutOfRange", withPlacements(R"({"depth": 1, "shape": [], "alpha": 2})"),
       kAt + "/alpha: expected a number from 0 to 1, found 2"},
      {"AbsurdCoordinate", withPlacements(R"({"depth": 1, "shape": [], "x": 1e300})"),
       kAt + "/x: expected a number from -1000000 to 1000000, found 1e+300"},
      {"VisibleAsText", withPlacements(R"({"depth": 1, "shape": [], "visible": "yes"})"),
       kAt + "/visible: expected true or false, found \"yes\""},
      {"MatrixAndParts", withPlacements(R"({"depth": 1, "shape": [], "matrix": [1,0,0,1,0,0],
                                            "x": 3})"),
       kAt + "/matrix: expected either \"matrix\" or the parts \"x\", \"y\", \"scale\", "
             "\"scaleX\", \"scaleY\" and \"rotation\", found both \"matrix\" and \"x\""},
      {"ShortMatrix", withPlacements(R"({"depth": 1, "shape": [], "matrix": [1,0,0,1]})"),
       kAt + "/matrix: expected an array of 6 items, found 4"},
      {"UnknownBlendMode", withPlacements(R"({"depth": 1, "shape": [], "blendMode": "dodge"})"),
       kAt + "/blendMode: expected one of \"normal\", \"multiply\", \"layer\", \"screen\", "
             "\"add\", \"erase\", \"alpha\", found \"dodge\""},
      {"UnknownFilter", withPlacements(R"({"depth": 1, "shape": [], "filters": [{"blur": {}}]})"),
       kAt + "/filters/0: expected only the keys \"glow\", \"dropShadow\", \"bevel\", "
             "\"colorMatrix\", found \"blur\""},
      {"NoContent", withPlacements(R"({"depth": 1})"),
       kAt + ": expected one of the keys \"symbol\", \"shape\", \"text\" and \"bitmap\""},
      {"TwoContents", withPlacements(R"({"depth": 1, "shape": [], "text": {"text": "a"}})"),
       kAt + ": expected exactly one of the keys \"symbol\", \"shape\", \"text\" and \"bitmap\""},
      {"TwoObjectsAtOneDepth",
       withPlacements(R"({"depth": 1, "shape": []}, {"depth": 1, "shape": []})"),
       "bad.movie: /symbols/Main/frames/0/place/1/depth: expected a depth that no other "
       "placement of this frame has, found 1"},
      {"MaskOfNoPlacement", withPlacements(R"({"depth": 1, "shape": [], "mask": 2})"),
       kAt + "/mask: expected the depth of another placement of this frame that has no mask "
             "itself, found 2"},
      {"MaskedMask",
       withPlacements(
           R"({"depth": 1, "shape": [], "mask": 2}, {"depth": 2, "shape": [], "mask": 1})"),
       kAt + "/mask: expected the depth of another placement of this frame that has no mask "
             "itself, found 2"},
      {"UnknownSymbol", withPlacements(R"({"depth": 1, "symbol": "Nowhere"})"),
       kAt + "/symbol: expected the name of a symbol of this movie, found \"Nowhere\""},
      {"SymbolContainingItself", withPlacements(R"({"depth": 1, "symbol": "Main"})"),
       kAt + "/symbol: expected a symbol that does not contain this one, found \"Main\" "
             "(\"Main\" > \"Main\" would contain itself without end)"},
      {"SymbolContainingItselfThroughOthers",
       withSymbols(R"("Main": {"frames": [{"place": [{"depth": 1, "symbol": "A"}]}]},
                      "A": {"frames": [{}, {"place": [{"depth": 4, "symbol": "B"}]}]},
                      "B": {"frames": [{"place": [{"depth": 2, "shape": []},
                                                  {"depth": 1, "symbol": "A"}]}]})"),
       "bad.movie: /symbols/B/frames/0/place/1/symbol: expected a symbol that does not contain "
       "this one, found \"A\" (\"A\" > \"B\" > \"A\" would contain itself without end)"},
      {"NestingTooDeep", chainOf(65),
       "bad.movie: /symbols/Main: expected symbols nested at most 64 deep, found 65 from "
       "\"Main\" down"},
      {"TooManyObjectsInOneFrame", tooManyObjects(),
       "bad.movie: /symbols/Main/frames/0: expected a frame that builds at most 50000 objects, "
       "nested clips included"},
      {"AbsurdHold", withSymbols(R"("Main": {"frames": [{"hold": 5000}, {"hold": 5001}]})"),
       "bad.movie: /symbols/Main/frames/1: expected frames that add up to at most 10000, held "
       "frames included"},
      {"BadClassName", withSymbols(R"("Main": {"class": "../lib/evil.so", "frames": [{}]})"),
       "bad.movie: /symbols/Main/class: expected a full dotted class name such as "
       "\"vellin.library.Placeholder\", found \"../lib/evil.so\""},
      {"SymbolNameLikeAKey", withSymbols(R"("Main": {"frames": [{}]}, "#1": {"frames": [{}]})"),
       "bad.movie: /symbols/#1: expected a symbol name of 1 to 1024 bytes that does not begin "
       "with \"#\""},
      {"UnsupportedPathCommand",
       withPlacements(R"({"depth": 1, "shape": [{"path": "M 0 0 A 5 5 0 0 1 10 10"}]})"),
       kAt + "/shape/0/path: expected SVG path data: one of the commands M, L, Q and C at "
             "character 6"},
      {"PathWithoutMove", withPlacements(R"({"depth": 1, "shape": [{"path": "L 10 10"}]})"),
       kAt + "/shape/0/path: expected SVG path data: a move (M) to begin the path at character "
             "0"},
      {"PathMissingNumber", withPlacements(R"({"depth": 1, "shape": [{"path": "M 0 0 Q 1 2 3"}]})"),
       kAt + "/shape/0/path: expected SVG path data: a number for Q at character 13"},
      {"PathOffTheCanvas", withPlacements(R"({"depth": 1, "shape": [{"path": "M 0 1e12"}]})"),
       kAt + "/shape/0/path: expected SVG path data: a coordinate within the drawing's limits at "
             "character 8"},
      {"ConsecutivePaths",
       withPlacements(
           R"({"depth": 1, "shape": [{"path": "M 0 0 L 1 1"}, {"path": "M 2 2 L 3 3"}]})"),
       kAt + "/shape/1/path: expected a fill or line element between two paths (write them as "
             "one path)"},
      {"BadColour", withPlacements(R"({"depth": 1, "shape": [{"fill": {"color": "red"}}]})"),
       kAt + "/shape/0/fill/color: expected a colour, \"#RRGGBB\" or a whole number from 0 to "
             "16777215, found \"red\""},
      {"GradientStopsMismatch",
       withPlacements(R"({"depth": 1, "shape": [{"radialFill": {"colors": [0, 1], "alphas": [1],
                          "ratios": [0, 255], "box": [1, 0, 0, 1, 0, 0]}}]})"),
       kAt + "/shape/0/radialFill/alphas: expected an array of 2 items, found 1"},
      {"TextOfWrongType", withPlacements(R"({"depth": 1, "text": {"text": 42}})"),
       kAt + "/text/text: expected a string, found 42"},
      {"TextOfAbsurdSize", withPlacements(R"({"depth": 1, "text": {"text": "a", "size": 1e9}})"),
       kAt + "/text/size: expected a number from 1 to 1000, found 1000000000"},
      {"BitmapClimbingOut",
       withPlacements(R"({"depth": 1, "bitmap": {"file": "../../etc/x.png"}})"),
       outsideTheFolder("../../etc/x.png")},
      {"BitmapClimbingOutInside",
       withPlacements(R"({"depth": 1, "bitmap": {"file": "images/../../x.png"}})"),
       outsideTheFolder("images/../../x.png")},
      {"BitmapAbsolute", withPlacements(R"({"depth": 1, "bitmap": {"file": "/etc/x.png"}})"),
       outsideTheFolder("/etc/x.png")},
      {"BitmapEncodedClimb", withPlacements(R"({"depth": 1, "bitmap": {"file": "%2e%2e/x.png"}})"),
       outsideTheFolder("%2e%2e/x.png")},
      {"BitmapDotName", withPlacements(R"({"depth": 1, "bitmap": {"file": "./ant.png"}})"),
       outsideTheFolder("./ant.png")},
      {"BitmapDoubleSlash", withPlacements(R"({"depth": 1, "bitmap": {"file": "sub//ant.png"}})"),
       outsideTheFolder("sub//ant.png")},
      {"BitmapNotDecoding", withPlacements(R"({"depth": 1, "bitmap": {"file": "broken.png"}})"),
       undecodable("broken.png", "it does not decode as PNG")},
      {"BitmapNotPng", withPlacements(R"({"depth": 1, "bitmap": {"file": "text.png"}})"),
       undecodable("text.png", "it is not a PNG file")},
      {"BitmapOfAbsurdSize", withPlacements(R"({"depth": 1, "bitmap": {"file": "huge.png"}})"),
       undecodable("huge.png",
                   "its size 100000 x 100000 is beyond the limit of 8192 pixels a side and "
                   "16777216 pixels in all")},
      {"UnknownCall", withSymbols(R"("Main": {"frames": [{"script": [{"call": "eval"}]}]})"),
       "bad.movie: /symbols/Main/frames/0/script/0/call: expected one of \"stop\", \"setup\", "
       "\"setProp\", found \"eval\""},
      {"CodeInACall",
       withSymbols(R"j("Main": {"frames": [{"script": [{"call": "stop", "code": "x()"}]}]})j"),
       "bad.movie: /symbols/Main/frames/0/script/0: expected only the keys \"call\", found "
       "\"code\""},
      {"SecondSetup", withSymbols(R"("Main": {"class": "a.B", "frames": [{"script": [
                                    {"call": "setup", "kind": "a.C"},
                                    {"call": "setup", "kind": "a.D"}]}]})"),
       "bad.movie: /symbols/Main/frames/0/script/1: expected a placeholder's one setup call, on "
       "its first frame"},
      {"SetupOnALaterFrame", withSymbols(R"("Main": {"class": "a.B", "frames": [{},
                                           {"script": [{"call": "setup", "kind": "a.C"}]}]})"),
       "bad.movie: /symbols/Main/frames/1/script/0: expected a placeholder's one setup call, on "
       "its first frame"},
      {"PropsNotAnObject", withSymbols(R"("Main": {"class": "a.B", "frames": [{"script": [
                                         {"call": "setup", "kind": "a.C", "props": [1]}]}]})"),
       "bad.movie: /symbols/Main/frames/0/script/0/props: expected an object of props, found an "
       "array"},
      {"UnknownColourName", withSymbols(R"("Main": {"class": "a.B", "frames": [{"script": [
                                {"call": "setup", "kind": "a.C",
                                 "props": {"colorsOrder": [{"$color": "PURPLE"}]}}]}]})"),
       "bad.movie: /symbols/Main/frames/0/script/0/props/colorsOrder/0/$color: expected one of "
       "the colour names GREEN, YELLOW, RED, BLUE, ORANGE and PINK, found \"PURPLE\""},
      {"PropsNestedTooDeep", nestedProps(40),
       "bad.movie: /symbols/Main/frames/0/script/0/props/list/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
       "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0: expected props nested at most 32 deep"},
  };
}

// The folder fixture is already a GoogleTest test class, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second copy of the Test base.
class MovieBadInput : public CourseFolderTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  // Each file fails at a different stage. broken.png has the PNG signature and a header for 4 x 4
  // pixels, then garbage. huge.png stops after its header, so the size in its message can come
  // from nowhere else: the bytes 00 01 86 A0 are 100000, given once for the width and once for the
  // height.
  void SetUp() override {
    // An override replaces the fixture's own SetUp, so that one has to be called explicitly, and
    // before files are written into its folder.
    CourseFolderTest::SetUp();
    // A hex escape takes in every hex digit that follows it, so text beginning with a digit or a
    // letter from A to F must not come directly after one. Splitting the literal at that point
    // ends the escape.
    write("course/broken.png", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x04\0\0\0\x04"
                                     "\x08\x06\0\0\0garbage"));
    // A header that claims 100000 x 100000 pixels.
    write("course/huge.png", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01\x86\xA0\0\x01\x86"
                                   "\xA0\x08\x06\0\0\0"));
    // This has the right extension but no PNG signature, which gives a different reason from a
    // file that has the signature and then fails to decode.
    write("course/text.png", "just some text, no pixels at all");
  }
};

using MovieBadInputFiles = CourseFolderTest;

// Runs once for each row of the table, each time with freshly written files.
TEST_P(MovieBadInput, IsRefusedWithItsFirstFault) {
  // Comparing for equality, rather than searching for a part, also catches a fault reported at the
  // wrong place or a different fault found first. The bitmap source is passed for every row,
  // though just the rows naming a bitmap that passes the path rules depend on the files.
  EXPECT_EQ(testing::readFault(GetParam().document, MovieReader::bitmapsIn(root_.string())),
            GetParam().message);
}

// The generator turns the row's name into the last part of the test name, as in
// Faults/MovieBadInput.IsRefusedWithItsFirstFault/Empty, so a single row can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Faults, MovieBadInput, ::testing::ValuesIn(badInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

// Bitmap files that are not there to be read, or not as a file of the movie's folder: each is
// refused with the reason, and none is waited on.
TEST_F(MovieBadInputFiles, ABitmapThatIsNoReadableFileOfTheFolderIsRefusedAtOnce) {
  // The target of the link exists, so the refusal has to come from where the link leads and not
  // from a missing file. It lies beside the course folder, not in it.
  write("outside.png", "");
  std::filesystem::create_symlink(scratch_ / "outside.png", root_ / "link.png");
  // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
  // here does. A reader that simply opened the file would hang this test instead of failing it.
  // The assertion stops the test if the pipe cannot be made, since the pipe case would then meet a
  // missing file.
  ASSERT_EQ(::mkfifo((root_ / "pipe.png").c_str(), 0600), 0);
  // The folder's name ends in ".png", so it passes the rules on names and is refused for what it
  // is.
  std::filesystem::create_directory(root_ / "folder.png");
  // The reasons are strings, not literals, because they contain the full paths of this run's
  // scratch folder.
  struct Case {
    const char* file;
    std::string reason;
  };
  // The temporary vector is bound directly by the loop and therefore lives until the loop ends,
  // which keeps the reference `c` valid.
  for (const auto& c : std::vector<Case>{
           {"missing.png", "no such file " + (root_ / "missing.png").string()},
           {"pipe.png", "it is not a regular file: " + (root_ / "pipe.png").string()},
           {"folder.png", "it is a folder: " + (root_ / "folder.png").string()},
           {"link.png", "it is refused: a link in it leads out of the course root to " +
                            (scratch_ / "outside.png").string()}}) {
    const auto movie =
        withPlacements(R"({"depth": 1, "bitmap": {"file": ")" + std::string(c.file) + R"("}})");
    // The fault quotes the file as the document wrote it, while the reason after it gives the full
    // path on disk. For the link that is the path of its target, not of the link.
    EXPECT_EQ(testing::readFault(movie, MovieReader::bitmapsIn(root_.string())),
              undecodable(c.file, c.reason));
  }
}

TEST(MovieBadInputLimits, AFileAboveTheSizeLimitIsRefusedUnread) {
  // One byte above the limit, all spaces. If this text were parsed, the fault would be a JSON
  // syntax error like that of the Empty case, so getting the size message shows that the size is
  // checked first.
  std::string huge(MovieLimits::kFileBytes + 1, ' ');
  EXPECT_EQ(testing::readFault(huge),
            "bad.movie: the document: expected a file of at most 67108864 bytes, found 67108865");
}

TEST(MovieBadInputLimits, EveryTruncationOfAValidMovieIsRefusedWithoutACrash) {
  // The sample mixes filters, a stroked curve, text and a mask, so the cuts fall inside many kinds
  // of value: names, numbers, nested arrays and path data.
  const std::string movie = withPlacements(
      R"({"depth": 1, "name": "a", "x": 3, "filters": [{"glow": {}}], "shape": [
           {"line": {"thickness": 2}}, {"path": "M 0 0 Q 5 5 10 0"}]},
         {"depth": 2, "text": {"text": "Aa", "size": 20}}, {"depth": 3, "mask": 1, "shape": []})");
  // The uncut movie must be accepted first. Otherwise each cut could be refused for a fault that
  // has nothing to do with the cutting, and the loop would prove nothing.
  ASSERT_EQ(testing::readFault(movie), "");
  // The lengths run from 0, an empty document, to one less than the full size. The movie ends with
  // the brace that closes its outermost object, so even the longest cut is incomplete. Whitespace
  // added after that brace would make the last cut a valid movie and fail the test.
  for (std::size_t length = 0; length < movie.size(); ++length)
    EXPECT_NE(testing::readFault(movie.substr(0, length)), "") << "cut at " << length;
}

}  // namespace
}  // namespace platform
