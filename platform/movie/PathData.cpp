#include "platform/movie/PathData.h"

#include <charconv>
#include <cmath>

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

class PathScanner {
 public:
  explicit PathScanner(std::string_view text) : text_(text) {}

  void skipSeparators() {
    while (at_ < text_.size() && isSeparator(text_[at_]))
      ++at_;
  }
  bool atEnd() {
    skipSeparators();
    return at_ == text_.size();
  }
  std::size_t position() const { return at_; }
  char peek() const { return text_[at_]; }
  void skip() { ++at_; }

  std::optional<double> number() {
    skipSeparators();
    // from_chars takes no leading '+', which SVG allows.
    std::size_t start = at_ < text_.size() && text_[at_] == '+' ? at_ + 1 : at_;
    double value = 0;
    auto [end, error] = std::from_chars(text_.data() + start, text_.data() + text_.size(), value);
    if (error != std::errc() || end == text_.data() + start)
      return std::nullopt;
    at_ = static_cast<std::size_t>(end - text_.data());
    return value;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<GraphicsPath> PathData::parse(std::string_view text, double limit,
                                            std::string& error) {
  PathScanner scanner(text);
  GraphicsPath path;
  auto fault = [&](const std::string& expected) {
    error = expected + " at character " + std::to_string(scanner.position());
    return std::nullopt;
  };
  if (scanner.atEnd())
    return fault("a path command");
  while (!scanner.atEnd()) {
    const auto* spelling = spellingOf(scanner.peek());
    if (!spelling)
      return fault("one of the commands M, L, Q and C");
    if (path.commands.empty() && spelling->command != PathCommand::Move)
      return fault("a move (M) to begin the path");
    scanner.skip();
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
