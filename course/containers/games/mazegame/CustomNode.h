#pragma once

#include "course/containers/games/mazegame/Node.h"
#include "platform/display/Classed.h"

namespace tiravo {

// A maze node whose neighbours the content lists itself (see CustomNodeProps), where a plain
// node leads to the nodes before and after it.
class CustomNode : public platform::Classed<CustomNode, Node> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
