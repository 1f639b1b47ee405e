#pragma once

#include <memory>

#include "course/containers/games/balloonsgame/Balloon.h"
#include "course/containers/games/misc/Letter.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "toolkit/display/behaviours/animation/AnimationRise.h"
#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// A balloon of the balloons game, tapped as a whole. Its drawing has one frame per letter, in
// the letters' order, each with the balloon's drawing on it. It rises in and bobs about its
// height; a wrong one sinks 100 points once a round, the right one bursts, and the others fly
// away.
class LetterBalloon : public platform::Classed<LetterBalloon, vellin::SimpleButton>,
                      public toolkit::IAnimatable {
 public:
  // Draws how far it will bob; stays on its first frame until it is given a letter.
  LetterBalloon();

  static const platform::ClassInfo& staticClassInfo();

  // Grows and fades in over 1 s where it stands and bobs from then on.
  void animationInit() override;
  // Stops bobbing and flies 200 points up above its home while fading out over 1 s.
  void animationTerminate() override;
  // Stops bobbing and bursts.
  void burst();
  // Shows the letter's frame.
  void setLetter(const Letter& letter);
  // Null until it is given a letter.
  const Letter* letter() const { return _letter; }
  // Sinks 100 points over 0.6 s and bobs about its new height; only once a round.
  void loseHeight();
  // Hidden at its home height, whole again, ready for a new round.
  void reset();
  // Also stops every tween and delayed call of the program.
  void destroy() override;

 protected:
  // Takes its home height from where it stands and hides until it rises in.
  void initWithStage() override;

 private:
  void initFloating();
  void stopFloating();
  // One step of the bob, on every frame.
  void floatStep(platform::Event& event);

  std::unique_ptr<toolkit::AnimationRise> animation;
  const Letter* _letter = nullptr;
  // Where it bobs about: its home height, 100 points lower once it has sunk.
  double defaultY = 0;
  std::shared_ptr<Balloon> balloon;
  bool heightLost = false;
  int floatFactor;
};

}  // namespace tiravo
