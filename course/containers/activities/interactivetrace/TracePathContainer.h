#pragma once

#include <memory>

#include "platform/display/Classed.h"
#include "platform/display/Shape.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// Holds one part of a stroke's path: its first child, a drawing of one line style and one path,
// kept in the display but fully transparent, so that it still counts for the pointer. Takes no
// props.
class TracePathContainer : public platform::Classed<TracePathContainer, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // The path drawing, as the path reader takes it; null before set-up.
  const std::shared_ptr<platform::Shape>& shape() const { return shape_; }

 protected:
  // Takes the first child as the path and makes it transparent. Throws std::runtime_error when
  // the first child is no drawing.
  void initWithComponents() override;

 private:
  std::shared_ptr<platform::Shape> shape_;
};

}  // namespace tiravo
