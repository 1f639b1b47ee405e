#pragma once

#include "vellin/interfaces/IModeResolver.h"

namespace tiravo {

// Picks the course title bar's look from its movie's path: the first of the section rules
// whose text occurs anywhere in the path decides, with movies below a section's menu (paths of
// four or more parts) told apart from the menu itself; a path that no rule matches gets the
// empty bar.
class TitlebarModeResolver : public vellin::IModeResolver {
 public:
  // A new mode for the movie's path (a text); any other data gets the empty bar.
  std::shared_ptr<toolkit::IModeBehaviour> resolveModeFromData(const std::any& data) override;
};

}  // namespace tiravo
