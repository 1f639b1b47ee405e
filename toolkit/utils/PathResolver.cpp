/*
 * Cuts pieces out of movie paths by searching the raw text and decoding only the piece cut out, so
 * a percent-encoded delimiter in the path does not count as one.
 */
#include "toolkit/utils/PathResolver.h"

#include "platform/files/AddressResolver.h"
#include "toolkit/utils/StringUtil.h"

namespace toolkit {

using platform::AddressResolver;

std::string PathResolver::getPathWithDelim(std::string_view fullPath, std::string_view delim) {
  const auto first = fullPath.find(delim);
  if (first == std::string_view::npos)
    return AddressResolver::percentDecode(delim);
  const auto after = first + delim.size();
  const auto second = fullPath.find(delim, after);
  // "a/b/c" with the delimiter "/" gives "/b", and "a/b" gives "/b" too.
  const auto between = fullPath.substr(
      after, second == std::string_view::npos ? std::string_view::npos : second - after);
  return AddressResolver::percentDecode(std::string(delim) + std::string(between));
}

std::string PathResolver::getPathUntil(std::string_view fullPath, std::string_view endFolder) {
  // A missing folder makes find return npos, and substr then takes the whole path.
  return AddressResolver::percentDecode(fullPath.substr(0, fullPath.find(endFolder)));
}

int PathResolver::getParentFolderNo(std::string_view fullPath) {
  const auto last = fullPath.rfind('/');
  if (last == std::string_view::npos)
    return 0;
  const auto before = fullPath.substr(0, last);
  const auto start = before.rfind('/');
  const auto folder = before.substr(start == std::string_view::npos ? 0 : start + 1);
  // Decoding has to come before the digits are read: "Activity%203" would otherwise end in 203
  // instead of 3.
  return StringUtil::getFinalDigits(AddressResolver::percentDecode(folder));
}

}  // namespace toolkit
