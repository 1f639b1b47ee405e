#pragma once

#include <memory>

#include "course/containers/games/misc/Letter.h"
#include "platform/display/Classed.h"
#include "platform/display/Filters.h"
#include "platform/events/Event.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"
#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// A bubble of the letter bubbles game, tapped as a whole. Its drawing has one frame per letter,
// in the letters' order. It grows in and bobs about its height, glows green or red for a second
// when picked, and shrinks away.
class LetterBubble : public platform::Classed<LetterBubble, vellin::SimpleButton>,
                     public toolkit::IAnimatable {
 public:
  // Draws how far it will bob; stays on its first frame until it is given a letter.
  LetterBubble();

  static const platform::ClassInfo& staticClassInfo();

  // Grows in over 0.4 s to the scale it was made with and bobs from then on.
  void animationInit() override;
  // Shrinks to nothing over 0.4 s and stops bobbing.
  void animationTerminate() override;
  // Glows green for 1 s.
  void indicateCorrect();
  // Glows red for 1 s.
  void indicateWrong();
  // Stops glowing.
  void resetFilters();
  // Shows the letter's frame.
  void setLetter(const Letter& letter);
  // Null until it is given a letter.
  const Letter* letter() const { return _letter; }
  // Stops its tweens, then empties it.
  void destroy() override;

 protected:
  // Takes its height from where it stands and shrinks to nothing until it grows in.
  void initWithStage() override;

 private:
  void glow(const std::shared_ptr<const platform::GlowFilter>& filter);
  // One step of the bob, on every frame.
  void floatStep(platform::Event& event);

  double defaultY = 0;
  const Letter* _letter = nullptr;
  std::unique_ptr<toolkit::AnimationScale> animation;
  int floatFactor;
};

}  // namespace tiravo
