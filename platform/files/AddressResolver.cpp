/*
 * Translates between address strings and file paths, and refuses addresses that lead out of the
 * course root. Resolving strips a known scheme, decodes escapes, rebases an absolute path onto the
 * root, folds the segments and then follows links to see where the path really ends. Decoding
 * comes before the path checks, so an escaped dot or slash is judged like a plain one. In the
 * other direction, addressOf writes an app address with escapes that percentDecode turns back.
 */
#include "platform/files/AddressResolver.h"

#include <algorithm>
#include <cassert>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view appScheme = "app:/";

// Gives 0 to 15, or -1 for a character that is not a hex digit; 'b' gives 11.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// The number written by `digits` hex digits at text[at]; empty when any is missing or not hex.
std::optional<char32_t> hexAt(std::string_view text, std::size_t at, std::size_t digits) {
  // Refuses a number cut off by the end of the text before any character past it is read.
  if (at + digits > text.size()) {
    return std::nullopt;
  }
  char32_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    int digit = hexDigit(text[at + i]);
    if (digit < 0) {
      return std::nullopt;
    }
    // For "20" the value goes 2, then 2 * 16 + 0 = 32, a space.
    value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

// Recognises the first unit of a UTF-16 pair; isLowSurrogate recognises the second. The ranges do
// not overlap.
bool isHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A well-formed escape: the code point it stands for and how many characters it spans.
struct Escape {
  char32_t codePoint;
  std::size_t length;
};

// Reads %uXXXX, with `at` on the '%' and the digits two characters further on. A second half
// standing alone is not a character and gives no escape.
std::optional<Escape> utf16EscapeAt(std::string_view text, std::size_t at) {
  auto unit = hexAt(text, at + 2, 4);
  if (!unit || isLowSurrogate(*unit)) {
    return std::nullopt;
  }
  if (!isHighSurrogate(*unit)) {
    return Escape{*unit, 6};
  }
  // A code point above U+FFFF is written as two escapes; half a pair is not a character.
  std::size_t next = at + 6;
  // hexAt has found all four digits, so next is at most the text's size and substr does not throw.
  if (text.substr(next, 2) != "%u") {
    return std::nullopt;
  }
  auto low = hexAt(text, next + 2, 4);
  if (!low || !isLowSurrogate(*low)) {
    return std::nullopt;
  }
  // Each half carries ten bits. For %uD83D%uDE00, 0x3D << 10 is 0xF400; adding 0x200 and 0x10000
  // gives 0x1F600.
  return Escape{0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), 12};
}

// The index must lie inside the text. A malformed escape gives nothing, and percentDecode then
// keeps its '%' as ordinary text.
std::optional<Escape> escapeAt(std::string_view text, std::size_t at) {
  if (text[at] != '%') {
    return std::nullopt;
  }
  if (text.substr(at + 1, 1) == "u") {
    return utf16EscapeAt(text, at);
  }
  // Two digits name a code point from 0 to 255, not a raw byte: %E9 is U+00E9 and becomes two
  // bytes of UTF-8.
  if (auto unit = hexAt(text, at + 1, 2)) {
    return Escape{*unit, 3};
  }
  return std::nullopt;
}

void appendUtf8(std::string& out, char32_t codePoint) {
  auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    // U+00E9 comes this way: 0xC0 | 3 is 0xC3, then 0x80 | 0x29 is 0xA9.
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

// Only what `resolve` would misread or what the course's folder names hold is escaped; other
// characters, UTF-8 included, pass through unchanged and come back unchanged.
std::string encodeForAddress(std::string_view text) {
  std::string encoded;
  for (char c : text) {
    switch (c) {
      case ' ':
        encoded += "%20";
        break;
      // Left alone, a name that really holds "%20" would come back with a space in it.
      case '%':
        encoded += "%25";
        break;
      case '{':
        encoded += "%7B";
        break;
      case '}':
        encoded += "%7D";
        break;
      default:
        encoded += c;
    }
  }
  return encoded;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// The scheme before the first ':' when the address starts with one ("app", "file", "http").
std::optional<std::string_view> schemeOf(std::string_view address) {
  auto colon = address.find(':');
  // A leading colon leaves no scheme name, and scheme[0] below needs at least one character.
  if (colon == std::string_view::npos || colon == 0) {
    return std::nullopt;
  }
  auto scheme = address.substr(0, colon);
  auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  auto isSchemeChar = [&](char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
  };
  // "a b:c" fails here on its space, so resolve takes it as a path.
  if (!isLetter(scheme[0]) || !std::all_of(scheme.begin(), scheme.end(), isSchemeChar)) {
    return std::nullopt;
  }
  return scheme;
}

// The absolute path of a "file:" address ("file:///a", "file://localhost/a", "file:/a"); empty
// for another machine or a relative path.
std::optional<std::string_view> fileAddressPath(std::string_view afterScheme) {
  if (afterScheme.starts_with("//")) {
    // Starting after the two slashes, the search finds index 2 in "///a", which leaves the host
    // empty, and index 11 in "//localhost/a".
    auto pathStart = afterScheme.find('/', 2);
    if (pathStart == std::string_view::npos) {
      return std::nullopt;
    }
    auto host = afterScheme.substr(2, pathStart - 2);
    if (!host.empty() && !equalsIgnoringCase(host, "localhost")) {
      return std::nullopt;
    }
    return afterScheme.substr(pathStart);
  }
  if (afterScheme.starts_with('/')) {
    return afterScheme;
  }
  return std::nullopt;
}

// The segments of a root-relative path after dropping empty and "." segments and applying
// "..". Empty when a ".." would climb above the root.
std::optional<std::vector<std::string_view>> segmentsBelowRoot(std::string_view path) {
  // The segments are views into the caller's text, which must outlive them.
  std::vector<std::string_view> segments;
  while (true) {
    auto slash = path.find('/');
    auto segment = path.substr(0, slash);
    if (segment == "..") {
      if (segments.empty()) {
        return std::nullopt;
      }
      // "a/b/../c" gives a and c, while "a/../../b" is refused at its second "..".
      segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    // Tested after the segment is handled, so the last one counts too. An empty path ends here
    // with no segments, which stands for the root itself.
    if (slash == std::string_view::npos) {
      return segments;
    }
    path.remove_prefix(slash + 1);
  }
}

bool isWithin(const fs::path& path, const fs::path& folder) {
  // Compares whole path elements, not characters, so /course2 is not taken to be inside /course.
  // The folder counts as being within itself.
  auto [folderEnd, pathEnd] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return folderEnd == folder.end();
}

}  // namespace

Result<fs::path> AddressResolver::resolve(std::string_view address) const {
  auto refuse = [](std::string reason) -> Result<fs::path> { return Failure{std::move(reason)}; };

  std::string_view text = address;
  bool relativeToRoot = false;
  if (auto scheme = schemeOf(address)) {
    auto afterScheme = address.substr(scheme->size() + 1);
    if (equalsIgnoringCase(*scheme, "app")) {
      // A leading slash after this scheme means the course root, not the disk's, so app:/a and
      // app:a name the same file.
      text = afterScheme;
      relativeToRoot = true;
    } else if (equalsIgnoringCase(*scheme, "file")) {
      auto path = fileAddressPath(afterScheme);
      if (!path) {
        return refuse("a file address must give an absolute path on this machine");
      }
      text = *path;
    } else {
      return refuse("the course reads no \"" + std::string(*scheme) + ":\" addresses");
    }
  }

  auto decoded = percentDecode(text);
  // %00 decodes to this character. System calls end a path there, so the path checked and the path
  // opened could differ.
  if (decoded.find('\0') != std::string::npos) {
    return refuse("it holds a NUL character");
  }
  const auto& root = root_.path();
  if (!relativeToRoot && decoded.starts_with('/')) {
    // With the root /course, /course/x/../a becomes a, while /other becomes ../other and is
    // refused.
    auto inside = fs::path(decoded).lexically_normal().lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") {
      return refuse("it lies outside the course root " + root.string());
    }
    decoded = inside.generic_string();
  }

  auto segments = segmentsBelowRoot(decoded);
  if (!segments) {
    return refuse("it climbs out of the course root " + root.string());
  }
  auto path = root;
  for (auto segment : *segments) {
    path /= segment;
  }

  // Lexically inside is not enough: a link inside the root may lead anywhere.
  std::error_code error;
  // Follows links in the part of the path that exists and keeps the rest as written, so a file
  // that is not there yet can still resolve.
  auto target = fs::weakly_canonical(path, error);
  if (error) {
    return refuse("its path cannot be followed: " + error.message());
  }
  // Links in target have been followed, so the comparison needs a root stored in the same form.
  if (!isWithin(target, root)) {
    return refuse("a link in it leads out of the course root to " + target.string());
  }
  // Returns the path as spelled below the root; the link's target serves the check alone.
  return path;
}

std::string AddressResolver::addressOf(const fs::path& inside) const {
  // A relative argument is taken as already starting at the course root.
  auto relative = inside.is_absolute() ? inside.lexically_normal().lexically_relative(root_.path())
                                       : inside.lexically_normal();
  // With NDEBUG defined this check is gone, so passing a path inside the root is the caller's
  // duty.
  assert((relative.empty() || *relative.begin() != "..") &&
         "addressOf needs a path inside the course root");
  std::string address(appScheme);
  for (const auto& part : relative) {
    // The root itself comes out as ".", which is skipped and leaves just app:/.
    if (part.empty() || part == ".") {
      continue;
    }
    // The scheme already ends in a slash, so the first part gets none: media/a b becomes
    // app:/media/a%20b.
    if (address.size() > appScheme.size()) {
      address += '/';
    }
    address += encodeForAddress(part.native());
  }
  return address;
}

std::string AddressResolver::percentEncode(std::string_view text) {
  return encodeForAddress(text);
}

std::string AddressResolver::percentDecode(std::string_view text) {
  std::string decoded;
  std::size_t at = 0;
  // Decoded output is not scanned again, so %2520 becomes %20 and not a space.
  while (at < text.size()) {
    if (auto escape = escapeAt(text, at)) {
      appendUtf8(decoded, escape->codePoint);
      at += escape->length;
    } else {
      decoded += text[at];
      ++at;
    }
  }
  return decoded;
}

}  // namespace platform
