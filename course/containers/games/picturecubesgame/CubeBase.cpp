/*
 * Registers the base's class name with SimpleButton as its parent class; the info is built on the
 * first call.
 */
#include "course/containers/games/picturecubesgame/CubeBase.h"

namespace tiravo {

const platform::ClassInfo& CubeBase::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.picturecubesgame.CubeBase",
                                        &SimpleButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
