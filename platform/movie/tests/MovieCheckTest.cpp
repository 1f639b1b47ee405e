/*
 * Checks the rule that a trace-path placeholder's first child must be one line style followed by
 * one simple path. A parameterized test reads a movie from text and passes it to tracePathFaults,
 * while a second test runs checkMovies over files on disk and compares its printed output and its
 * answer. Both use the same movie template and vary just the placeholder's first child.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "MovieTestSupport.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/movie/MovieCheck.h"

namespace platform {
namespace {

// A movie with one trace-path placeholder "PHPath" whose first child is `firstChild`.
std::string tracePathMovie(const std::string& firstChild) {
  // `firstChild` is the inside of a placement without its braces, such as "shape": [...]. It is
  // listed second but has depth 2, below the filled drawing at depth 9, so the accepted case holds
  // only if "first" means lowest in depth and not first in the list. Faults still name it by its
  // position, place/1.
  return R"({"version": 1, "root": "Main", "symbols": {
    "Main": {"frames": [{"place": [{"depth": 1, "symbol": "PHPath"}]}]},
    "PHPath": {"class": "vellin.library.Placeholder", "frames": [{
      "place": [{"depth": 9, "shape": [{"fill": {"color": 0}}, {"path": "M 0 0 L 1 1"}]},
                {"depth": 2, )" +
         firstChild + R"(}],
      "script": [{"call": "setup", "isController": true,
        "kind": "vendel.tiravo.containers.activities.interactivetrace.TracePathContainer"}]}]},
    "Other": {"frames": [{}]}}})";
}

struct TracePathCase {
  const char* name;
  std::string firstChild;
  bool accepted;
};

void PrintTo(const TracePathCase& input, std::ostream* out) {
  *out << input.name;
}

class MovieCheckTracePath : public ::testing::TestWithParam<TracePathCase> {};

TEST_P(MovieCheckTracePath, ThePathShapeMustBeOneLineStyleAndOneSimplePath) {
  auto movie = testing::readMovie(tracePathMovie(GetParam().firstChild));
  auto faults = tracePathFaults(movie, "letter.movie");
  if (GetParam().accepted) {
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front().message();
    return;
  }
  // This has to be an ASSERT: with no faults, going on would read faults[0] out of an empty list.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].message(),
            "letter.movie: /symbols/PHPath/frames/0/place/1: expected a trace-path placeholder "
            "whose first child is its path shape: one line style, then one path of moves, lines "
            "and quadratic curves only");
}

// Every movie here must pass the reader first, since the rule is checked on a movie already read.
// That is why TwoPaths puts a second line element between its paths: the reader itself refuses two
// paths in a row.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MovieCheckTracePath,
    ::testing::Values(
        TracePathCase{
            "LineAndQuadraticPath",
            R"("shape": [{"line": {"thickness": 60}}, {"path": "M 0 0 L 5 5 Q 9 9 12 3"}])", true},
        TracePathCase{"CubicCurve",
                      R"("shape": [{"line": {"thickness": 60}}, {"path": "M 0 0 C 1 1 2 2 3 3"}])",
                      false},
        TracePathCase{"FilledPath", R"("shape": [{"fill": {"color": 0}}, {"path": "M 0 0 L 5 5"}])",
                      false},
        TracePathCase{"NoLine", R"("shape": [{"line": "none"}, {"path": "M 0 0 L 5 5"}])", false},
        TracePathCase{"TwoPaths", R"("shape": [{"line": {"thickness": 6}}, {"path": "M 0 0 L 5 5"},
                                              {"line": {"thickness": 6}}, {"path": "M 1 1"}])",
                      false},
        TracePathCase{"AClipInstead", R"("symbol": "Other")", false}),
    [](const auto& info) { return std::string(info.param.name); });

class MovieCheckFiles : public CourseFolderTest {};

TEST_F(MovieCheckFiles, EveryFaultIsPrintedAndTheAnswerSaysWhetherThereWasOne) {
  write("course/good.movie", tracePathMovie(R"("shape": [{"line": {"thickness": 60}},
                                                          {"path": "M 0 0 L 5 5"}])"));
  write("course/cubic.movie", tracePathMovie(R"("shape": [{"line": {"thickness": 60}},
                                                           {"path": "M 0 0 C 1 1 2 2 3 3"}])"));
  write("course/broken.movie", R"({"version": 1})");
  auto good = (root_ / "good.movie").string();
  auto cubic = (root_ / "cubic.movie").string();
  auto broken = (root_ / "broken.movie").string();
  // No file is written under this name, so it covers a path that cannot be opened.
  auto missing = (root_ / "missing.movie").string();

  std::ostringstream quiet;
  EXPECT_EQ(checkMovies({good}, quiet), 0);
  EXPECT_EQ(quiet.str(), "");

  std::ostringstream out;
  // Three of the four files are at fault and the answer is still 1, so it is not a count. A file
  // that cannot be read does not end the run: faults come out in the order of the arguments, and
  // the good file adds no line.
  EXPECT_EQ(checkMovies({good, cubic, broken, missing}, out), 1);
  EXPECT_EQ(out.str(),
            cubic +
                ": /symbols/PHPath/frames/0/place/1: expected a trace-path placeholder whose "
                "first child is its path shape: one line style, then one path of moves, lines "
                "and quadratic curves only\n" +
                broken + ": the document: expected the key \"symbols\"\n" + missing +
                ": the document: expected a readable file (No such file or directory)\n");
}

}  // namespace
}  // namespace platform
