/*
 * Adds only its own class record, chained to SimpleButton's; look and behaviour are inherited
 * unchanged.
 */
#include "course/containers/games/WellDone.h"

namespace tiravo {

const platform::ClassInfo& WellDone::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.WellDone",
                                        &SimpleButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
