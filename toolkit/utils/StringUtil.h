#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// Searches in texts and the number at the end of a name.
class StringUtil {
 public:
  StringUtil() = delete;

  // Where the n-th occurrence of the needle begins (from 0). Each search starts one character
  // after the previous find, so occurrences may overlap. -1 for fewer than n, or n below 1.
  static int getIndexOf(std::string_view needle, std::string_view text, int n = 1);
  // The text with every match of the regular expression replaced; note the text comes last.
  static std::string replaceAll(const std::string& pattern, const std::string& replacement,
                                const std::string& text);
  // The number the decimal digits at the end of the text write ("Letter 12" gives 12); 0 when
  // the text ends in no digit, or in more digits than a 32-bit number holds.
  static int getFinalDigits(std::string_view text);
};

}  // namespace toolkit
