#pragma once

#include <memory>

#include "course/containers/games/picturecubesgame/misc/CubePicture.h"
#include "platform/display/Classed.h"
#include "platform/display/Geometry.h"
#include "platform/events/Event.h"
#include "toolkit/display/behaviours/animation/AnimationDrop.h"
#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// What a picture cube's ComponentEvent::UPDATED carries: whether the tap left it selected.
struct CubeSelection {
  bool selected;
};

// A cube with a picture that the learner selects and places on a base. Its drawing has one
// frame per CubePicture. It drops into its place from 100 points above, fading in, and until
// then stands there transparent. A tap toggles the selection (a selected cube glows green and
// says its word), then tells the game through ComponentEvent::UPDATED.
class PictureCube : public platform::Classed<PictureCube, vellin::SimpleButton>,
                    public toolkit::IAnimatable {
 public:
  PictureCube();

  static const platform::ClassInfo& staticClassInfo();

  void setPicture(const CubePicture& picture);
  // Null until a picture is given.
  const CubePicture* picture() const { return _picture; }
  bool selected() const { return isSelected; }
  // Glows green; nothing when selected already.
  void select();
  // Stops glowing; nothing when not selected.
  void deselect();
  // Drops in.
  void animationInit() override;
  // Rises out of sight.
  void animationTerminate() override;
  // Back on its place, then above it out of sight, its tweens stopped.
  void reset();
  void destroy() override;

 protected:
  void mouseClick(platform::Event& event) override;

 private:
  void joined(platform::Event& event);

  std::unique_ptr<toolkit::AnimationDrop> animation;
  const CubePicture* _picture = nullptr;
  platform::Point defaultPos;
  bool isSelected = false;
};

}  // namespace tiravo
