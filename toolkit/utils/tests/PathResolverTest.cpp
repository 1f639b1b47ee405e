/*
 * Checks how PathResolver decodes movie paths, cuts them at a folder name and reads numbers from
 * folder names.
 */
#include <gtest/gtest.h>

#include "toolkit/utils/PathResolver.h"

namespace toolkit {
namespace {

TEST(PathResolver, TheHoldingFolderGivesTheNumberAtTheEndOfItsName) {
  // Only the folder directly around the file counts, and its digits must come last: "{Review 2}"
  // ends in a brace and gives 0, although it holds a 2.
  const std::pair<const char*, int> cases[] = {
      {"app:/externalSWF/%7BUnit%203%7D/Activity%203/root.movie", 3},
      {"externalSWF/{Unit 3}/Activity 10/root.movie", 10},
      {"externalSWF/{Let's Write}/Letter%2012/root.movie", 12},
      {"externalSWF/{Review 2}/root.movie", 0},
      {"app:/externalSWF/root.movie", 0},
      {"root.movie", 0},
  };
  for (const auto& [path, number] : cases)
    EXPECT_EQ(PathResolver::getParentFolderNo(path), number) << path;
}

TEST(PathResolver, ThePathFromADelimiterRunsToItsSecondOccurrenceDecoded) {
  EXPECT_EQ(
      PathResolver::getPathWithDelim("app:/externalSWF/%7BUnit%201%7D/root.movie", "externalSWF"),
      "externalSWF/{Unit 1}/root.movie");
  EXPECT_EQ(PathResolver::getPathWithDelim("/a/externalSWF/x/externalSWF/y", "externalSWF"),
            "externalSWF/x/");
  // A path without the delimiter gives back the delimiter alone.
  EXPECT_EQ(PathResolver::getPathWithDelim("/a/b", "externalSWF"), "externalSWF");
}

TEST(PathResolver, ThePathUntilAFolderIsEverythingBeforeIt) {
  EXPECT_EQ(PathResolver::getPathUntil("app:/My%20Course/externalSWF/root.movie", "externalSWF"),
            "app:/My Course/");
  // When the folder is missing the whole path comes back, still decoded, here from the four-digit
  // %u form.
  EXPECT_EQ(PathResolver::getPathUntil("a/%u00e9/b", "missing"), "a/\u00e9/b");
}

}  // namespace
}  // namespace toolkit
