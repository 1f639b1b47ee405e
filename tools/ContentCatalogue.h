#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The catalogue constants that content sources name, with the full class name each stands for
// and the flags it is always requested with. Sources write the constant ("TAP_TAP"); the
// builder writes the class name and the flags into the movie.
struct CatalogueEntry {
  std::string_view constant;
  std::string_view className;
  bool isController = false;
  bool addToSelfIndex = false;
};

class ContentCatalogue {
 public:
  // The entry of the constant, or none when content may not name it.
  static std::optional<CatalogueEntry> byConstant(std::string_view constant);
  // The entry whose class name this is, or none.
  static std::optional<CatalogueEntry> byClassName(std::string_view className);
};

}  // namespace tools
