/*
 * Supplies only the class record, which names CoreMC as the base and lists the library component
 * interface by its name.
 */
#include "course/display/components/misc/Border.h"

namespace tiravo {

const platform::ClassInfo& Border::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.components.misc.Border",
                                        &toolkit::CoreMC::staticClassInfo(),
                                        {"vellin.interfaces.ILibraryComponent"});
  return info;
}

}  // namespace tiravo
