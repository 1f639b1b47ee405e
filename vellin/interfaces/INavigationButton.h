#pragma once

#include <string>

#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "vellin/interfaces/ILibraryComponent.h"

namespace vellin {

// A menu's link to another content movie: it holds the target's path and comes in through
// its animation.
class INavigationButton : public toolkit::IAnimatable, public virtual ILibraryComponent {
 public:
  // Sets the target: with `relative`, `name` is a folder beside the shown movie's file and the
  // target is that folder's default movie; otherwise `name` is the path itself.
  virtual void setPathToNavigate(const std::string& name, bool relative = true) = 0;
  virtual const std::string& pathToNavigate() const = 0;
};

}  // namespace vellin
