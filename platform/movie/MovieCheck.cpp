/*
 * Checks a list of movie files and prints what is wrong with them. checkMovies loads the bytes of
 * each file, runs them through MovieReader with bitmaps taken from the file's own folder, and
 * passes accepted data to tracePathFaults for one rule the reader does not apply. A file that
 * cannot be read or is invalid counts as one fault, and the loop goes on, so a single run covers
 * the whole list.
 */
#include "platform/movie/MovieCheck.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/movie/JsonCursor.h"
#include "platform/movie/MovieLimits.h"
#include "platform/movie/MovieReader.h"

namespace platform {

namespace {

// The component kind whose first child the letter-tracing engine reads as its path.
constexpr std::string_view kTracePathContainer =
    "vendel.tiravo.containers.activities.interactivetrace.TracePathContainer";

// Looking at the first frame is enough, since the reader accepts a setup call nowhere else. A
// linked symbol may have no frames at all, hence the test before frames[0].
bool isTracePathPlaceholder(const SymbolData& symbol) {
  if (symbol.frames.empty())
    return false;
  return std::any_of(symbol.frames[0].calls.begin(), symbol.frames[0].calls.end(),
                     [](const FrameCall& call) {
                       const auto* setup = std::get_if<PlaceholderSetup>(&call);
                       return setup && setup->componentType == kTracePathContainer;
                     });
}

// Exactly two elements are allowed, in this order: a line style that draws, then a path that
// starts with a move. A fill in front or a second path makes three elements and fails, and so does
// a single cubic curve.
bool isTracePath(const std::vector<GraphicsElement>& elements) {
  if (elements.size() != 2)
    return false;
  const auto* stroke = std::get_if<GraphicsStroke>(&elements[0]);
  const auto* path = std::get_if<GraphicsPath>(&elements[1]);
  if (!stroke || !stroke->drawsLine() || !path || path->commands.empty() ||
      path->commands.front() != PathCommand::Move)
    return false;
  return std::none_of(path->commands.begin(), path->commands.end(),
                      [](PathCommand command) { return command == PathCommand::Cubic; });
}

// The bytes of the file, or the reason it cannot be read. One byte past the limit is enough
// for the reader to refuse an oversized file.
std::variant<std::vector<std::uint8_t>, std::string> readFile(const std::string& file) {
  // This overload reports through `error` instead of throwing. Something that exists but is no
  // regular file, such as a folder, gets the fixed wording.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    return std::string(error ? error.message() : "it is no regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return std::string(std::strerror(errno));
  std::vector<std::uint8_t> bytes;
  std::istreambuf_iterator<char> it(in), end;
  // The `<=` lets the buffer grow to kFileBytes + 1 and no further, which is just enough to fail
  // the reader's `>` test.
  while (it != end && bytes.size() <= MovieLimits::kFileBytes)
    bytes.push_back(static_cast<std::uint8_t>(*it++));
  return bytes;
}

}  // namespace

std::vector<MovieError> tracePathFaults(const MovieData& movie, const std::string& file) {
  std::vector<MovieError> faults;
  for (const auto& symbol : movie.symbols) {
    if (!isTracePathPlaceholder(symbol))
      continue;
    const auto& placements = symbol.frames[0].placements;
    // The first child is the one at the lowest depth, not the first in the list: of placements at
    // depths 7 and 2, the one at 2 is taken.
    auto first = std::min_element(placements.begin(), placements.end(),
                                  [](const auto& a, const auto& b) { return a.depth < b.depth; });
    // Null both for a frame without placements and for a first child that is no drawing; either is
    // a fault.
    const ShapeDrawing* shape =
        first == placements.end() ? nullptr : std::get_if<ShapeDrawing>(&first->content);
    if (shape && isTracePath(*shape->elements))
      continue;
    // Points at the placement by its position in the file's list, or at the frame when there is
    // none to point at.
    auto path = first == placements.end()
                    ? JsonCursor::pointer({"symbols", symbol.name, "frames", "0"})
                    : JsonCursor::pointer({"symbols", symbol.name, "frames", "0", "place",
                                           std::to_string(first->index)});
    faults.push_back({file, path,
                      "a trace-path placeholder whose first child is its path shape: one line "
                      "style, then one path of moves, lines and quadratic curves only"});
  }
  return faults;
}

int checkMovies(const std::vector<std::string>& files, std::ostream& out) {
  int faults = 0;
  for (const auto& file : files) {
    auto bytes = readFile(file);
    if (auto* reason = std::get_if<std::string>(&bytes)) {
      out << MovieError{file, "", "a readable file (" + *reason + ")"}.message() << "\n";
      ++faults;
      continue;
    }
    // A bare file name has an empty parent path, which stands for the current folder.
    auto folder = std::filesystem::path(file).parent_path().string();
    auto read = MovieReader::read(std::get<std::vector<std::uint8_t>>(bytes), file,
                                  MovieReader::bitmapsIn(folder.empty() ? "." : folder));
    if (auto* error = std::get_if<MovieError>(&read)) {
      out << error->message() << "\n";
      ++faults;
      continue;
    }
    for (const auto& fault : tracePathFaults(std::get<MovieData>(read), file)) {
      out << fault.message() << "\n";
      ++faults;
    }
  }
  // One value for any number of faults: as a POSIX exit status a count of 256 would read as 0.
  return faults == 0 ? 0 : 1;
}

}  // namespace platform
