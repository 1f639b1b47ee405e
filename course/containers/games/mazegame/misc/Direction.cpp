#include "course/containers/games/mazegame/misc/Direction.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool Direction::instantiationBlocker = false;
const Direction Direction::DOWN(1);
const Direction Direction::LEFT(2);
const Direction Direction::RIGHT(3);
const Direction Direction::UP(4);
const bool Direction::membersMade = (instantiationBlocker = true);

}  // namespace tiravo
