#pragma once

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The letters the wheel game's iguana drops, A to V; each value is also the frame of the
// bouncing letter that shows it.
class LetterType final : public toolkit::Enum {
 public:
  static const LetterType A;
  static const LetterType B;
  static const LetterType C;
  static const LetterType D;
  static const LetterType E;
  static const LetterType F;
  static const LetterType G;
  static const LetterType H;
  static const LetterType I;
  static const LetterType J;
  static const LetterType K;
  static const LetterType L;
  static const LetterType M;
  static const LetterType N;
  static const LetterType O;
  static const LetterType P;
  static const LetterType Q;
  static const LetterType R;
  static const LetterType S;
  static const LetterType T;
  static const LetterType U;
  static const LetterType V;

  explicit LetterType(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
