#include "course/containers/games/misc/SuccessAnimationType.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool SuccessAnimationType::instantiationBlocker = false;
const SuccessAnimationType SuccessAnimationType::STARS(1);
const SuccessAnimationType SuccessAnimationType::STARS_ALTER(2);
const SuccessAnimationType SuccessAnimationType::MUSHROOMS(3);
const SuccessAnimationType SuccessAnimationType::FLOWERS(4);
const SuccessAnimationType SuccessAnimationType::BALLOONS(5);
const bool SuccessAnimationType::membersMade = (instantiationBlocker = true);

}  // namespace tiravo
