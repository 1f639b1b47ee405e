#pragma once

#include <memory>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/wheelgame/misc/WheelPicture.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// A picture button on the wheel: one frame per WheelPicture, and a balloons celebration for
// when its picture is found. Once matched it shrinks away; a reset brings it back.
class WheelLabel : public platform::Classed<WheelLabel, vellin::SimpleButton> {
 public:
  // Stands on its first frame; its celebration is set to balloons.
  WheelLabel();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the picture's frame.
  void setPicture(const WheelPicture& picture);
  const WheelPicture* picture() const { return _picture; }
  // Celebrates with balloons and their jingle.
  void playAnimation();
  bool isMatched() const { return _isMatched; }
  // Matched, it shrinks to nothing and fades out in 0.6 s, and is hidden at the end.
  void setIsMatched(bool matched);
  // Not matched; grows back to its full size and opacity in 0.6 s, shown.
  void reset();
  void destroy() override;

 protected:
  // On touch screens the label is drawn from a bitmap, as it moves every frame.
  void initWithStage() override;

 private:
  void tweenTo(double scaleAndAlpha);

  const WheelPicture* _picture = nullptr;
  bool _isMatched = false;
  std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace tiravo
