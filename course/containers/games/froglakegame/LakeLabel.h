#pragma once

#include <memory>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/froglakegame/misc/LakePicture.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// The picture of a frog lake round: one frame per LakePicture, with a success animation (its
// first GamesAnimation child, on the stars) that celebrates a catch. Hidden until it is given
// a picture.
class LakeLabel : public platform::Classed<LakeLabel, vellin::ComponentWithPH> {
 public:
  // Finds its success animation; hidden.
  LakeLabel();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the picture's frame, and the label.
  void setPicture(const LakePicture& picture);
  // Celebrates with the stars and their jingle.
  void playAnimation();
  // Null until a picture is given.
  const LakePicture* picture() const { return _picture; }
  void destroy() override;

 private:
  const LakePicture* _picture = nullptr;
  std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace tiravo
