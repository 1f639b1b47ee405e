/*
 * Defines the 52 letter members, their sounds and the lookup behind fromValue and fromJson.
 * Capitals take the odd values and small letters the even ones, and value - 1 is the index into
 * the sound table and both lookup lists. These tables must keep the same alternating order, since
 * nothing in the code compares them with one another.
 */
#include "course/containers/games/misc/Letter.h"

#include "course/containers/games/misc/EnumLookup.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool Letter::instantiationBlocker = false;
// The values run without gaps from 1 to 52, as the tables need. For the third letter, UPPER_C is 2
// * 3 - 1 = 5 and LOWER_C is 2 * 3 = 6.
const Letter Letter::UPPER_A(1);
const Letter Letter::LOWER_A(2);
const Letter Letter::UPPER_B(3);
const Letter Letter::LOWER_B(4);
const Letter Letter::UPPER_C(5);
const Letter Letter::LOWER_C(6);
const Letter Letter::UPPER_D(7);
const Letter Letter::LOWER_D(8);
const Letter Letter::UPPER_E(9);
const Letter Letter::LOWER_E(10);
const Letter Letter::UPPER_F(11);
const Letter Letter::LOWER_F(12);
const Letter Letter::UPPER_G(13);
const Letter Letter::LOWER_G(14);
const Letter Letter::UPPER_H(15);
const Letter Letter::LOWER_H(16);
const Letter Letter::UPPER_I(17);
const Letter Letter::LOWER_I(18);
const Letter Letter::UPPER_J(19);
const Letter Letter::LOWER_J(20);
const Letter Letter::UPPER_K(21);
const Letter Letter::LOWER_K(22);
const Letter Letter::UPPER_L(23);
const Letter Letter::LOWER_L(24);
const Letter Letter::UPPER_M(25);
const Letter Letter::LOWER_M(26);
const Letter Letter::UPPER_N(27);
const Letter Letter::LOWER_N(28);
const Letter Letter::UPPER_O(29);
const Letter Letter::LOWER_O(30);
const Letter Letter::UPPER_P(31);
const Letter Letter::LOWER_P(32);
const Letter Letter::UPPER_Q(33);
const Letter Letter::LOWER_Q(34);
const Letter Letter::UPPER_R(35);
const Letter Letter::LOWER_R(36);
const Letter Letter::UPPER_S(37);
const Letter Letter::LOWER_S(38);
const Letter Letter::UPPER_T(39);
const Letter Letter::LOWER_T(40);
const Letter Letter::UPPER_U(41);
const Letter Letter::LOWER_U(42);
const Letter Letter::UPPER_V(43);
const Letter Letter::LOWER_V(44);
const Letter Letter::UPPER_W(45);
const Letter Letter::LOWER_W(46);
const Letter Letter::UPPER_X(47);
const Letter Letter::LOWER_X(48);
const Letter Letter::UPPER_Y(49);
const Letter Letter::LOWER_Y(50);
const Letter Letter::UPPER_Z(51);
const Letter Letter::LOWER_Z(52);
// Has to stay below the last letter: its initialiser sets the blocker that the Letter constructor
// passes on to Enum, and the letters above must be constructed while that is still false.
const bool Letter::membersMade = (instantiationBlocker = true);

// Each sound is listed twice in a row because the index comes from the value, not from the
// alphabet: UPPER_C reads entry 4 and LOWER_C entry 5, both "c.mp3". Leaving out one of a pair
// would shift the sounds of the letters after it and leave an empty string at the end.
const std::array<std::string, 52> Letter::AUDIOS = {
    "a.mp3", "a.mp3", "b.mp3", "b.mp3", "c.mp3", "c.mp3", "d.mp3", "d.mp3", "e.mp3",
    "e.mp3", "f.mp3", "f.mp3", "g.mp3", "g.mp3", "h.mp3", "h.mp3", "i.mp3", "i.mp3",
    "j.mp3", "j.mp3", "k.mp3", "k.mp3", "l.mp3", "l.mp3", "m.mp3", "m.mp3", "n.mp3",
    "n.mp3", "o.mp3", "o.mp3", "p.mp3", "p.mp3", "q.mp3", "q.mp3", "r.mp3", "r.mp3",
    "s.mp3", "s.mp3", "t.mp3", "t.mp3", "u.mp3", "u.mp3", "v.mp3", "v.mp3", "w.mp3",
    "w.mp3", "x.mp3", "x.mp3", "y.mp3", "y.mp3", "z.mp3", "z.mp3"};

namespace {

// The position in the lists decides what is found, not the value stored in the letter: 4 and
// "LOWER_B" both lead to index 3. If two pointers were swapped, the lookup would return the wrong
// letter without any error. A list that is too short compiles too, ending in null pointers or
// empty names.
constexpr EnumLookup<Letter, 52> lookup(
    {&Letter::UPPER_A, &Letter::LOWER_A, &Letter::UPPER_B, &Letter::LOWER_B, &Letter::UPPER_C,
     &Letter::LOWER_C, &Letter::UPPER_D, &Letter::LOWER_D, &Letter::UPPER_E, &Letter::LOWER_E,
     &Letter::UPPER_F, &Letter::LOWER_F, &Letter::UPPER_G, &Letter::LOWER_G, &Letter::UPPER_H,
     &Letter::LOWER_H, &Letter::UPPER_I, &Letter::LOWER_I, &Letter::UPPER_J, &Letter::LOWER_J,
     &Letter::UPPER_K, &Letter::LOWER_K, &Letter::UPPER_L, &Letter::LOWER_L, &Letter::UPPER_M,
     &Letter::LOWER_M, &Letter::UPPER_N, &Letter::LOWER_N, &Letter::UPPER_O, &Letter::LOWER_O,
     &Letter::UPPER_P, &Letter::LOWER_P, &Letter::UPPER_Q, &Letter::LOWER_Q, &Letter::UPPER_R,
     &Letter::LOWER_R, &Letter::UPPER_S, &Letter::LOWER_S, &Letter::UPPER_T, &Letter::LOWER_T,
     &Letter::UPPER_U, &Letter::LOWER_U, &Letter::UPPER_V, &Letter::LOWER_V, &Letter::UPPER_W,
     &Letter::LOWER_W, &Letter::UPPER_X, &Letter::LOWER_X, &Letter::UPPER_Y, &Letter::LOWER_Y,
     &Letter::UPPER_Z, &Letter::LOWER_Z},
    {"UPPER_A", "LOWER_A", "UPPER_B", "LOWER_B", "UPPER_C", "LOWER_C", "UPPER_D", "LOWER_D",
     "UPPER_E", "LOWER_E", "UPPER_F", "LOWER_F", "UPPER_G", "LOWER_G", "UPPER_H", "LOWER_H",
     "UPPER_I", "LOWER_I", "UPPER_J", "LOWER_J", "UPPER_K", "LOWER_K", "UPPER_L", "LOWER_L",
     "UPPER_M", "LOWER_M", "UPPER_N", "LOWER_N", "UPPER_O", "LOWER_O", "UPPER_P", "LOWER_P",
     "UPPER_Q", "LOWER_Q", "UPPER_R", "LOWER_R", "UPPER_S", "LOWER_S", "UPPER_T", "LOWER_T",
     "UPPER_U", "LOWER_U", "UPPER_V", "LOWER_V", "UPPER_W", "LOWER_W", "UPPER_X", "LOWER_X",
     "UPPER_Y", "LOWER_Y", "UPPER_Z", "LOWER_Z"});

}  // namespace

// Callers have to check for null, which is the answer to 0 or 53.
const Letter* Letter::fromValue(int value) {
  return lookup.fromValue(value);
}

// Names carry the case as a prefix, so "UPPER_B" is accepted while plain "B" throws. An integer
// out of range throws too, because the null from fromValue falls through to the exception.
const Letter& Letter::fromJson(const nlohmann::json& prop) {
  return lookup.fromJson(prop, "letter");
}

}  // namespace tiravo
