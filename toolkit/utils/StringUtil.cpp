/*
 * Stateless text helpers: a repeated forward search, a regular-expression replacement and a
 * backward scan for closing digits.
 */
#include "toolkit/utils/StringUtil.h"

#include <charconv>
#include <regex>

namespace toolkit {

int StringUtil::getIndexOf(std::string_view needle, std::string_view text, int n) {
  if (n < 1)
    return -1;
  std::size_t at = std::string_view::npos;
  for (int found = 0; found < n; ++found) {
    // While at is npos nothing has been found yet, so the first search begins at 0. "aa" in "aaa"
    // is found at 0, then at 1.
    at = text.find(needle, at == std::string_view::npos ? 0 : at + 1);
    if (at == std::string_view::npos)
      return -1;
  }
  return static_cast<int>(at);
}

std::string StringUtil::replaceAll(const std::string& pattern, const std::string& replacement,
                                   const std::string& text) {
  return std::regex_replace(text, std::regex(pattern), replacement);
}

int StringUtil::getFinalDigits(std::string_view text) {
  auto start = text.size();
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
    --start;
  int number = 0;
  // On an empty range or an overflow from_chars leaves number as it was, so the 0 set above is
  // returned.
  std::from_chars(text.data() + start, text.data() + text.size(), number);
  return number;
}

}  // namespace toolkit
