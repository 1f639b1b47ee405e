#pragma once

#include <memory>

#include "course/containers/games/wheelgame/BouncingLetter.h"
#include "course/containers/games/wheelgame/misc/LetterType.h"
#include "course/display/components/animatingmc/AnimatingMC.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The wheel game's iguana: it throws up the round's first letter, which falls beside it with
// a bounce, and throws it up again when the word's picture is found. Its animation and its
// letter are part of its own drawing, so it is ready as soon as it is made.
class Iguana : public platform::Classed<Iguana, AnimatingMC> {
 public:
  // Takes its animation and its letter from its drawing, and gives its body (the first clip
  // of its drawing) its fixed turn in depth.
  Iguana();

  static const platform::ClassInfo& staticClassInfo();

  // Plays the throw once and drops the letter from above; the throw goes back to its start
  // when the letter has landed.
  void dropLetter(const LetterType& letter);
  // Plays the throw once and makes the letter jump; the throw goes back to its start when the
  // letter has landed again.
  void letterJump();
  // The animating clip's reset, then the letter's: hidden until the next drop.
  void reset() override;
  void destroy() override;

 private:
  void pause();

  std::shared_ptr<BouncingLetter> letter;
};

}  // namespace tiravo
