/*
 * Implements a maze point that records its position once, on joining a parent, and stores the id
 * and neighbour links it is given.
 */
#include "course/containers/games/mazegame/Node.h"

#include <string>

namespace tiravo {

Node::Node() : field(getFirstChildOfType<platform::TextField>()) {
  setVisible(false);
  addEventListener(platform::Event::ADDED, platform::Listener::bind(this, &Node::joined));
}

const platform::ClassInfo& Node::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.mazegame.Node", &ComponentWithPH::staticClassInfo(),
      {"vendel.tiravo.containers.games.mazegame.interfaces.INode"});
  return info;
}

// Removes itself after the first call, so moving the node later does not change the position that
// routes use.
void Node::joined(platform::Event&) {
  removeEventListener(platform::Event::ADDED, platform::Listener::bind(this, &Node::joined));
  _position = {x(), y()};
}

void Node::setID(int id) {
  _ID = id;
  if (field)
    field->setText(std::to_string(id));
}

void Node::setNeighboringNodes(std::vector<std::weak_ptr<INode>> nodes) {
  _neighboringNodes = std::move(nodes);
}

}  // namespace tiravo
