#pragma once

#include <memory>
#include <vector>

#include "course/containers/games/mazegame/interfaces/INode.h"
#include "platform/display/Classed.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// An invisible point of the maze's paths. Its position is where it stands when it joins the
// display tree; its text field shows its index, for whoever draws the maze.
class Node : public platform::Classed<Node, vellin::ComponentWithPH>, public INode {
 public:
  Node();

  static const platform::ClassInfo& staticClassInfo();

  int ID() const override { return _ID; }
  // Also writes the number into the text field.
  void setID(int id) override;
  void setNeighboringNodes(std::vector<std::weak_ptr<INode>> nodes) override;
  const std::vector<std::weak_ptr<INode>>& neighboringNodes() const override {
    return _neighboringNodes;
  }
  platform::Point position() const override { return _position; }

 private:
  void joined(platform::Event& event);

  std::vector<std::weak_ptr<INode>> _neighboringNodes;
  int _ID = 0;
  platform::Point _position;
  std::shared_ptr<platform::TextField> field;
};

}  // namespace tiravo
