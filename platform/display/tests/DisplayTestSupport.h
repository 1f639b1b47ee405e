#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Shape.h"

namespace platform::testing {

// A filled rectangle shape.
inline std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto shape = Factory::make<Shape>();
  shape->graphics().beginFill(0x336699);
  shape->graphics().drawRect(x, y, w, h);
  shape->graphics().endFill();
  return shape;
}

// A container holding a filled rectangle, so that it can be hit and measured.
template <class T = Container>
std::shared_ptr<T> boxed(double w, double h, std::string name = {}) {
  auto container = Factory::make<T>();
  container->addChild(box(0, 0, w, h));
  container->setName(std::move(name));
  return container;
}

// Records the type and the receiver's name of every event it hears.
struct EventLog {
  std::vector<std::string> entries;

  Listener recorder(const std::string& who) {
    return Listener::function([this, who](Event& e) { entries.push_back(who + ":" + e.type()); });
  }
  void listen(DisplayObject& object, const std::string& type) {
    object.addEventListener(type, recorder(object.name()));
  }
};

}  // namespace platform::testing
