/*
 * Gives the custom node its own class info, linked to Node's; all behaviour is inherited.
 */
#include "course/containers/games/mazegame/CustomNode.h"

namespace tiravo {

const platform::ClassInfo& CustomNode::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.mazegame.CustomNode",
                                        &Node::staticClassInfo());
  return info;
}

}  // namespace tiravo
