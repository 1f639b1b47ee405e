#pragma once

#include <string>

namespace toolkit {

// Numbers as the course writes them into text.
class NumberText {
 public:
  NumberText() = delete;

  // The shortest text that reads back as the same number: 3, 12.5, -0.25, 1e+21; NaN and the
  // infinities as NaN, Infinity and -Infinity.
  static std::string of(double value);
  // Fixed-point with one decimal, rounded to the nearer one-decimal value; an exact tie rounds
  // away from zero (10.25 gives 10.3, -10.25 gives -10.3).
  static std::string oneDecimal(double value);
};

}  // namespace toolkit
