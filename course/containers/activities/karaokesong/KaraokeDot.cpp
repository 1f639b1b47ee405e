/*
 * Supplies the dot's class record, built once on the first call and linked to the record of
 * ComponentWithPH.
 */
#include "course/containers/activities/karaokesong/KaraokeDot.h"

#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& KaraokeDot::staticClassInfo() {
  static const platform::ClassInfo info(Library::KARAOKE_DOT,
                                        &vellin::ComponentWithPH::staticClassInfo());
  return info;
}

}  // namespace tiravo
