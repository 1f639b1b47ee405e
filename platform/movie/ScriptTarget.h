#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/movie/PlaceholderSetup.h"

namespace platform {

// What a clip class implements to receive the frame calls of a movie file. A symbol's frame
// script calls these on the clip made from it: a placeholder's `setup`, a props object's
// `setProp`. A class overrides the calls it takes and returns true from them; a call that
// returns false, or any call on a clip that is no ScriptTarget, raises an error naming the
// symbol and the class, in that frame script's own error boundary.
class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;

  virtual bool setup(const PlaceholderSetup&) { return false; }
  virtual bool setProp(const std::string& /*key*/, const nlohmann::json& /*value*/) {
    return false;
  }

 protected:
  ScriptTarget() = default;
  ScriptTarget(const ScriptTarget&) = default;
  ScriptTarget& operator=(const ScriptTarget&) = default;
};

}  // namespace platform
