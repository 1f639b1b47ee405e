#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// The dot that runs along a karaoke guide: a drawn clip with no behaviour of its own; the
// guide sets its position.
class KaraokeDot : public platform::Classed<KaraokeDot, vellin::ComponentWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
