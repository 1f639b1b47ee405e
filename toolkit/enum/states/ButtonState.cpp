#include "toolkit/enum/states/ButtonState.h"

namespace toolkit {

// In this order: the blocker is clear while the members are made, and set right after.
bool ButtonState::instantiationBlocker = false;
const ButtonState ButtonState::UP(1);
const ButtonState ButtonState::DOWN(2);
const ButtonState ButtonState::DISABLED(3);
const bool ButtonState::membersMade = (instantiationBlocker = true);

}  // namespace toolkit
