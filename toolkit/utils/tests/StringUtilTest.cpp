/*
 * Checks the searching, number reading and pattern replacement of StringUtil with small tables of
 * texts.
 */
#include <gtest/gtest.h>

#include "toolkit/utils/StringUtil.h"

namespace toolkit {
namespace {

// Occurrences are counted from 1 and positions from 0, so the second "cat" in "cat and cat" is at
// 8. A count of 0, or one beyond the last find, gives -1.
TEST(StringUtil, TheNthOccurrenceIsFoundWithOverlaps) {
  const struct {
    const char* needle;
    const char* text;
    int n;
    int at;
  } cases[] = {
      {"cat", "cat and cat", 1, 0}, {"cat", "cat and cat", 2, 8}, {"cat", "cat and cat", 3, -1},
      {"aa", "aaaa", 2, 1},  // the second search starts one character after the first find
      {"aa", "aaaa", 3, 2},         {"aa", "aaaa", 4, -1},        {"cat", "cat", 0, -1},
      {"dog", "cat", 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.needle) + " in " + c.text + " #" + std::to_string(c.n));
    EXPECT_EQ(StringUtil::getIndexOf(c.needle, c.text, c.n), c.at);
  }
}

// Digits elsewhere than at the end do not count, and 99999999999, too large for an int, gives 0 as
// a text without digits does.
TEST(StringUtil, TheFinalDigitsOfANameGiveItsNumber) {
  const std::pair<const char*, int> cases[] = {{"Letter 7", 7},
                                               {"Letter", 0},
                                               {"12", 12},
                                               {"", 0},
                                               {"Activity 10", 10},
                                               {"7 Letters", 0},
                                               {"Letter 99999999999", 0}};
  for (const auto& [text, number] : cases)
    EXPECT_EQ(StringUtil::getFinalDigits(text), number) << text;
}

TEST(StringUtil, ReplaceAllTakesThePatternFirstAndTheTextLast) {
  // The pattern is a regular expression, and each run of digits is one match: "22" becomes a
  // single "#".
  EXPECT_EQ(StringUtil::replaceAll("[0-9]+", "#", "a1b22c333"), "a#b#c#");
}

}  // namespace
}  // namespace toolkit
