/*
 * Builds the class record once, on first use, with DisplayObject's as parent.
 */
#include "platform/display/InteractiveObject.h"

namespace platform {

const ClassInfo& InteractiveObject::staticClassInfo() {
  static const ClassInfo info("platform.InteractiveObject", &DisplayObject::staticClassInfo());
  return info;
}

}  // namespace platform
