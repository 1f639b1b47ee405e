#include "platform/movie/PathData.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

struct CommandSpelling {
  char letter;
  PathCommand command;
  int coordinates;
};

constexpr CommandSpelling kCommands[] = {{'M', PathCommand::Move, 2},
                                         {'L', PathCommand::Line, 2},
                                         {'Q', PathCommand::Curve, 4},
                                         {'C', PathCommand::Cubic, 6}};

const CommandSpelling* spellingOf(char letter) {
  for (const auto& spelling : kCommands) {
    if (spelling.letter == letter)
      return &spelling;
  }
  return nullptr;
}

const CommandSpelling& spellingOf(PathCommand command) {
  for (const auto& spelling : kCommands) {
    if (spelling.command == command)
      return spelling;
  }
  return kCommands[0];
}

bool isSeparator(char c) {
  return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// Reads path data a character at a time; drawings hold many thousands of numbers.
class PathScanner {
 public:
  explicit PathScanner(std::string_view text)
      : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()) {}

  bool atEnd() {
    skipSeparators();
    return at_ == end_;
  }
  std::size_t position() const { return static_cast<std::size_t>(at_ - begin_); }
  // The next character; only when not at the end.
  char take() { return *at_++; }

  std::optional<double> number() {
    skipSeparators();
    // from_chars takes no leading '+', which SVG allows.
    const char* start = at_ != end_ && *at_ == '+' ? at_ + 1 : at_;
    if (auto plain = plainDecimal(start))
      return plain;
    double value = 0;
    auto [stop, error] = std::from_chars(start, end_, value);
    if (error != std::errc() || stop == start)
      return std::nullopt;
    at_ = stop;
    return value;
  }

 private:
  void skipSeparators() {
    while (at_ != end_ && isSeparator(*at_))
      ++at_;
  }

  // Authored coordinates are short decimals ("-12.25"). Their digits as a whole number divided
  // by a power of ten that doubles hold exactly is rounded once, so correctly: the same value
  // from_chars gives, several times faster. Anything longer, or with an exponent, is left to it.
  std::optional<double> plainDecimal(const char* p) {
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    bool negative = p != end_ && *p == '-';
    p += negative ? 1 : 0;
    // At most 15 digits: a whole number below 2^53, which a double holds exactly. A 16th digit
    // stops the reading, and the number is left to from_chars.
    constexpr int kDigits = 15;
    std::int64_t digits = 0;
    int count = 0;
    auto readDigits = [&] {
      int before = count;
      while (p != end_ && static_cast<unsigned char>(*p - '0') < 10 && count <= kDigits) {
        digits = digits * 10 + (*p++ - '0');
        ++count;
      }
      return count - before;
    };
    int whole = readDigits();
    int decimals = 0;
    if (p != end_ && *p == '.') {
      ++p;
      decimals = readDigits();
      if (decimals == 0)
        return std::nullopt;
    }
    bool ends = p == end_ || isSeparator(*p) || spellingOf(*p);
    if (whole + decimals == 0 || count > kDigits || decimals > 9 || !ends)
      return std::nullopt;
    at_ = p;
    double value = static_cast<double>(digits) / kPowers[decimals];
    return negative ? -value : value;
  }

  const char* begin_;
  const char* at_;
  const char* end_;
};

}  // namespace

Result<GraphicsPath> PathData::parse(std::string_view text, double limit) {
  PathScanner scanner(text);
  GraphicsPath path;
  // Sized from the command letters, so that a long path is not regrown as it is read.
  std::size_t commands = 0, coordinates = 0;
  for (char c : text) {
    if (const auto* spelling = spellingOf(c)) {
      ++commands;
      coordinates += static_cast<std::size_t>(spelling->coordinates);
    }
  }
  path.commands.reserve(commands);
  path.data.reserve(coordinates);
  // `back`: how many characters the fault lies behind the scanner.
  auto fault = [&](const std::string& expected, std::size_t back = 0) {
    return Failure{expected + " at character " + std::to_string(scanner.position() - back)};
  };
  if (scanner.atEnd())
    return fault("a path command");
  while (!scanner.atEnd()) {
    const auto* spelling = spellingOf(scanner.take());
    if (!spelling)
      return fault("one of the commands M, L, Q and C", 1);
    if (path.commands.empty() && spelling->command != PathCommand::Move)
      return fault("a move (M) to begin the path", 1);
    path.commands.push_back(spelling->command);
    for (int i = 0; i < spelling->coordinates; ++i) {
      auto value = scanner.number();
      if (!value)
        return fault(std::string("a number for ") + spelling->letter);
      if (!std::isfinite(*value) || std::abs(*value) > limit)
        return fault("a coordinate within the drawing's limits");
      path.data.push_back(*value);
    }
  }
  return path;
}

std::string PathData::format(const GraphicsPath& path) {
  std::string text;
  std::size_t next = 0;
  for (auto command : path.commands) {
    const auto& spelling = spellingOf(command);
    if (!text.empty())
      text += ' ';
    text += spelling.letter;
    for (int i = 0; i < spelling.coordinates && next < path.data.size(); ++i) {
      char buffer[32];
      auto end = std::to_chars(buffer, buffer + sizeof buffer, path.data[next++]).ptr;
      text += ' ';
      text.append(buffer, end);
    }
  }
  return text;
}

}  // namespace platform
