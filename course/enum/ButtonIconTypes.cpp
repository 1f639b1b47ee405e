#include "course/enum/ButtonIconTypes.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool ButtonIconTypes::instantiationBlocker = false;
const ButtonIconTypes ButtonIconTypes::TICK(1);
const ButtonIconTypes ButtonIconTypes::RETURN(2);
const bool ButtonIconTypes::membersMade = (instantiationBlocker = true);

}  // namespace tiravo
