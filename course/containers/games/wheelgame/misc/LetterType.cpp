/*
 * Makes the 22 letters, each once, as static objects that other tables can refer to by address, as
 * the wheel's pictures do.
 */
#include "course/containers/games/wheelgame/misc/LetterType.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool LetterType::instantiationBlocker = false;
// The values run without a gap from 1 for A to 22 for V, so H, the eighth letter, is 8 and stands
// for the eighth frame.
const LetterType LetterType::A(1);
const LetterType LetterType::B(2);
const LetterType LetterType::C(3);
const LetterType LetterType::D(4);
const LetterType LetterType::E(5);
const LetterType LetterType::F(6);
const LetterType LetterType::G(7);
const LetterType LetterType::H(8);
const LetterType LetterType::I(9);
const LetterType LetterType::J(10);
const LetterType LetterType::K(11);
const LetterType LetterType::L(12);
const LetterType LetterType::M(13);
const LetterType LetterType::N(14);
const LetterType LetterType::O(15);
const LetterType LetterType::P(16);
const LetterType LetterType::Q(17);
const LetterType LetterType::R(18);
const LetterType LetterType::S(19);
const LetterType LetterType::T(20);
const LetterType LetterType::U(21);
const LetterType LetterType::V(22);
const bool LetterType::membersMade = (instantiationBlocker = true);

}  // namespace tiravo
