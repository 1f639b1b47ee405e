#pragma once

#include <memory>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/mazegame/misc/MazePicture.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// A picture along the maze's paths that the learner taps; its drawing has one frame per
// MazePicture and holds a celebration, which shows flowers. Hidden until it is given a picture;
// a matched label is drawn faded.
class MazeLabel : public platform::Classed<MazeLabel, vellin::SimpleButton> {
 public:
  MazeLabel();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the picture's frame, and the label.
  void setPicture(const MazePicture& picture);
  // Null until a picture is given.
  const MazePicture* picture() const { return _picture; }
  bool isMatched() const { return _isMatched; }
  // Faded to 0.6 when matched, at full opacity otherwise.
  void setIsMatched(bool matched);
  // Flowers with their jingle.
  void playAnimation();
  // Not matched.
  void reset();
  void destroy() override;

 private:
  const MazePicture* _picture = nullptr;
  bool _isMatched = false;
  std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace tiravo
