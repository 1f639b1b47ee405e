#include "course/containers/games/froglakegame/misc/FrogState.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool FrogState::instantiationBlocker = false;
const FrogState FrogState::DEFAULT(1);
const FrogState FrogState::WRONG(2);
const FrogState FrogState::CORRECT(3);
const bool FrogState::membersMade = (instantiationBlocker = true);

}  // namespace tiravo
