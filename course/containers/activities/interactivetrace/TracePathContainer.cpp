/*
 * Takes the path drawing from its children at set-up and hides it, leaving its geometry available
 * through shape().
 */
#include "course/containers/activities/interactivetrace/TracePathContainer.h"

#include <stdexcept>

#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& TracePathContainer::staticClassInfo() {
  static const platform::ClassInfo info(Library::TRACE_PATH_CONTAINER,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

void TracePathContainer::initWithComponents() {
  // The count is tested first, so an empty container ends in the same exception as one whose first
  // child is no shape.
  shape_ = numChildren() > 0 ? std::dynamic_pointer_cast<platform::Shape>(childAt(0)) : nullptr;
  if (!shape_)
    throw std::runtime_error("A trace path container needs its path drawing as its first child");
  shape_->setAlpha(0);
}

}  // namespace tiravo
