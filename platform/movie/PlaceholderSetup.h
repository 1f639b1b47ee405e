#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A placeholder symbol's one request, as its frame script gives it: the component kind (a
// full class name), whether the placeholder's children go to the component, whether the
// component takes the placeholder's depth, and the props (an object, or null for none). Colour
// names in the props are already their values.
struct PlaceholderSetup {
  std::string componentType;
  bool isController = false;
  bool addToSelfIndex = false;
  nlohmann::json props;
  // Where the props stand, for messages about them: the movie file and the JSON pointer of
  // the props object ("/symbols/PH/frames/0/script/0/props").
  std::string file;
  std::string propsPath;

  friend bool operator==(const PlaceholderSetup&, const PlaceholderSetup&) = default;
};

}  // namespace platform
