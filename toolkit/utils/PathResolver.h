#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// Pieces and numbers taken from movie paths, whose pieces are separated by "/". Every text
// result is percent-decoded (%XX and %uXXXX).
class PathResolver {
 public:
  PathResolver() = delete;

  // `delim` followed by the text between its first and second occurrence in the path (to the
  // end when it occurs once); `delim` alone when it does not occur.
  static std::string getPathWithDelim(std::string_view fullPath, std::string_view delim);
  // The text before the first occurrence of `endFolder`; the whole path when it does not occur.
  static std::string getPathUntil(std::string_view fullPath, std::string_view endFolder);
  // The number the digits at the end of the holding folder's name write (the second-last
  // piece, after decoding): "Activity 3" gives 3, "{Unit 3}" gives 0; 0 for a path without
  // a folder.
  static int getParentFolderNo(std::string_view fullPath);
};

}  // namespace toolkit
