/*
 * Defines the pictures and the tables that depend on their values. A picture's value less one is
 * its row in both the sound and the letter table, so all three must keep the same order. Props
 * become pictures through a lookup that gives out the static objects themselves, which is why a
 * picture can be kept and compared by address, as the wheel does. A new picture needs a value, a
 * sound, a letter, a lookup entry with its name, and larger array sizes.
 */
#include "course/containers/games/wheelgame/misc/WheelPicture.h"

#include "course/containers/games/misc/EnumLookup.h"

#include <nlohmann/json.hpp>

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool WheelPicture::instantiationBlocker = false;
// The values do not follow the alphabet: BEE is 1 and APPLE 3. They also pick the label's frame,
// so renumbering a picture changes the drawing it shows as well as its rows below.
const WheelPicture WheelPicture::BEE(1);
const WheelPicture WheelPicture::CROC(2);
const WheelPicture WheelPicture::APPLE(3);
const WheelPicture WheelPicture::DRAGON(4);
const WheelPicture WheelPicture::CLOCK(5);
const WheelPicture WheelPicture::BALL(6);
const WheelPicture WheelPicture::IGLOO(7);
const WheelPicture WheelPicture::EGG(8);
const WheelPicture WheelPicture::INSECT(9);
const WheelPicture WheelPicture::HEN(10);
const WheelPicture WheelPicture::HIPPO(11);
const WheelPicture WheelPicture::HAT(12);
const WheelPicture WheelPicture::INK(13);
const WheelPicture WheelPicture::KITTEN(14);
const WheelPicture WheelPicture::KOALA(15);
const WheelPicture WheelPicture::GOAT(16);
const WheelPicture WheelPicture::JAM(17);
const WheelPicture WheelPicture::LION(18);
const WheelPicture WheelPicture::DOG(19);
const WheelPicture WheelPicture::DRUM(20);
const WheelPicture WheelPicture::JELLY(21);
const WheelPicture WheelPicture::FOX(22);
const WheelPicture WheelPicture::FISH(23);
const WheelPicture WheelPicture::LOLLI(24);
const WheelPicture WheelPicture::LEMON(25);
const WheelPicture WheelPicture::QUESTION(26);
const WheelPicture WheelPicture::QUIZ(27);
const WheelPicture WheelPicture::QUILT(28);
const WheelPicture WheelPicture::QUEEN(29);
const WheelPicture WheelPicture::PARROT(30);
const WheelPicture WheelPicture::PANDA(31);
const WheelPicture WheelPicture::PEN(32);
const WheelPicture WheelPicture::ORANGE(33);
const WheelPicture WheelPicture::OLIVE(34);
const WheelPicture WheelPicture::OCTOPUS(35);
const WheelPicture WheelPicture::NUT(36);
const WheelPicture WheelPicture::NEST(37);
const WheelPicture WheelPicture::UP(38);
const WheelPicture WheelPicture::RABBIT(39);
const WheelPicture WheelPicture::UGLY(40);
const WheelPicture WheelPicture::ROBOT(41);
const WheelPicture WheelPicture::ROCKET(42);
const WheelPicture WheelPicture::UMBRELLA(43);
const WheelPicture WheelPicture::SUN(44);
const WheelPicture WheelPicture::SNAKE(45);
const WheelPicture WheelPicture::TENT(46);
const WheelPicture WheelPicture::STAR(47);
// Stays below the last picture: dynamic initialisers in one source file run from top to bottom, so
// a picture defined after this line would be made with the blocker already set.
const bool WheelPicture::membersMade = (instantiationBlocker = true);

// LOLLI is 24, so audio() reads entry 23, "lollipop.mp3". A list with fewer than 47 entries would
// still compile and leave empty names at its end.
const std::array<std::string, 47> WheelPicture::AUDIOS = {
    "bee.mp3",      "alligator.mp3", "apple.mp3",  "dragon.mp3", "clock.mp3",   "ball.mp3",
    "igloo.mp3",    "egg.mp3",       "insect.mp3", "hen.mp3",    "hippo.mp3",   "hat.mp3",
    "ink.mp3",      "kitten.mp3",    "koala.mp3",  "goat.mp3",   "jam.mp3",     "lion.mp3",
    "dog.mp3",      "drum.mp3",      "jelly.mp3",  "fox.mp3",    "fish.mp3",    "lollipop.mp3",
    "lemon.mp3",    "question.mp3",  "quiz.mp3",   "quilt.mp3",  "queen.mp3",   "parrot.mp3",
    "panda.mp3",    "pen.mp3",       "orange.mp3", "olive.mp3",  "octopus.mp3", "nut.mp3",
    "nest.mp3",     "up.mp3",        "rabbit.mp3", "ugly.mp3",   "robot.mp3",   "rocket.mp3",
    "umbrella.mp3", "sun.mp3",       "snake.mp3",  "tent.mp3",   "star.mp3"};
// In step with AUDIOS: UP is 38, and entry 37 is U. The entries are addresses, so the table does
// not need the letters to be made before it. An entry missing at the end would be a null pointer,
// which firstLetter() would dereference. No picture here begins with M or V.
const std::array<const LetterType*, 47> WheelPicture::FIRST_LETTERS = {
    &LetterType::B, &LetterType::A, &LetterType::A, &LetterType::D, &LetterType::C, &LetterType::B,
    &LetterType::I, &LetterType::E, &LetterType::I, &LetterType::H, &LetterType::H, &LetterType::H,
    &LetterType::I, &LetterType::K, &LetterType::K, &LetterType::G, &LetterType::J, &LetterType::L,
    &LetterType::D, &LetterType::D, &LetterType::J, &LetterType::F, &LetterType::F, &LetterType::L,
    &LetterType::L, &LetterType::Q, &LetterType::Q, &LetterType::Q, &LetterType::Q, &LetterType::P,
    &LetterType::P, &LetterType::P, &LetterType::O, &LetterType::O, &LetterType::O, &LetterType::N,
    &LetterType::N, &LetterType::U, &LetterType::R, &LetterType::U, &LetterType::R, &LetterType::R,
    &LetterType::U, &LetterType::S, &LetterType::S, &LetterType::T, &LetterType::S};

namespace {

// The two lists pair up by position: the third pointer is APPLE and so is the third name. A swap
// in just one of them would still compile and make a name pick the wrong picture. The table can be
// constexpr although the pictures are made at run time, because it needs only their addresses.
constexpr EnumLookup<WheelPicture, 47> lookup(
    {&WheelPicture::BEE,    &WheelPicture::CROC,     &WheelPicture::APPLE,    &WheelPicture::DRAGON,
     &WheelPicture::CLOCK,  &WheelPicture::BALL,     &WheelPicture::IGLOO,    &WheelPicture::EGG,
     &WheelPicture::INSECT, &WheelPicture::HEN,      &WheelPicture::HIPPO,    &WheelPicture::HAT,
     &WheelPicture::INK,    &WheelPicture::KITTEN,   &WheelPicture::KOALA,    &WheelPicture::GOAT,
     &WheelPicture::JAM,    &WheelPicture::LION,     &WheelPicture::DOG,      &WheelPicture::DRUM,
     &WheelPicture::JELLY,  &WheelPicture::FOX,      &WheelPicture::FISH,     &WheelPicture::LOLLI,
     &WheelPicture::LEMON,  &WheelPicture::QUESTION, &WheelPicture::QUIZ,     &WheelPicture::QUILT,
     &WheelPicture::QUEEN,  &WheelPicture::PARROT,   &WheelPicture::PANDA,    &WheelPicture::PEN,
     &WheelPicture::ORANGE, &WheelPicture::OLIVE,    &WheelPicture::OCTOPUS,  &WheelPicture::NUT,
     &WheelPicture::NEST,   &WheelPicture::UP,       &WheelPicture::RABBIT,   &WheelPicture::UGLY,
     &WheelPicture::ROBOT,  &WheelPicture::ROCKET,   &WheelPicture::UMBRELLA, &WheelPicture::SUN,
     &WheelPicture::SNAKE,  &WheelPicture::TENT,     &WheelPicture::STAR},
    {"BEE",    "CROC",     "APPLE",    "DRAGON", "CLOCK", "BALL",   "IGLOO",  "EGG",
     "INSECT", "HEN",      "HIPPO",    "HAT",    "INK",   "KITTEN", "KOALA",  "GOAT",
     "JAM",    "LION",     "DOG",      "DRUM",   "JELLY", "FOX",    "FISH",   "LOLLI",
     "LEMON",  "QUESTION", "QUIZ",     "QUILT",  "QUEEN", "PARROT", "PANDA",  "PEN",
     "ORANGE", "OLIVE",    "OCTOPUS",  "NUT",    "NEST",  "UP",     "RABBIT", "UGLY",
     "ROBOT",  "ROCKET",   "UMBRELLA", "SUN",    "SNAKE", "TENT",   "STAR"});

}  // namespace

// The result can be null, so a caller has to check it before use.
const WheelPicture* WheelPicture::fromValue(int value) {
  return lookup.fromValue(value);
}

// Failure is an exception and not a null, so the result needs no check, and its address can be
// kept, as the game's picture list does.
const WheelPicture& WheelPicture::fromJson(const nlohmann::json& prop) {
  return lookup.fromJson(prop, "wheel picture");
}

}  // namespace tiravo
