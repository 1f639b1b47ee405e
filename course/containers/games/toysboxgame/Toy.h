#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/toysboxgame/misc/ToyType.h"
#include "platform/display/Classed.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"
#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// A toy in the toy box, drawn by the content placed in it, with its own stars among that
// content. It tells a single tap from a double tap: a tap opens a 0.2 s window; a second tap
// inside it sends "btnDClicked" at once, and a window that ends without one sends
// "btnClicked". Made fully transparent; the game fades it in.
class Toy : public platform::Classed<Toy, vellin::ButtonWithContent>, public toolkit::IAnimatable {
 public:
  // How long a first tap waits for a second, in seconds.
  static constexpr double DOUBLE_TAP_SECONDS = 0.2;

  Toy();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties and "type" (a ToyType by value or by name).
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Fades in over 0.8 s.
  void animationInit() override;
  // Fades out over 0.8 s; faded out, it is hidden and takes no taps.
  void animationTerminate() override;
  // Glows green and rises 200 points in 0.4 s.
  void highlight();
  // Stops glowing and sparkles with its stars and their jingle, on top of its picture.
  void playAnimation();
  // Null until the content names it.
  const ToyType* type() const { return _type; }
  void setType(const ToyType* type) { _type = type; }
  // Back at the height it first stood at, without glow or tweens; its opacity stays.
  void reset();
  // An inactive toy also forgets a first tap that waits for its second.
  void deactivate() override;

 protected:
  void initWithStage() override;
  // Finds its stars among its content.
  void initWithComponents() override;
  void mouseClick(platform::Event& event) override;

 private:
  void setTypeProp(const nlohmann::json& prop);
  // The window of a first tap ended without a second tap.
  void windowEnded();
  void closeWindow();

  std::shared_ptr<toolkit::AnimationFade> animation;
  const ToyType* _type = nullptr;
  std::shared_ptr<GamesAnimation> successAnim;
  bool singleClick = false;
  double defaultY = 0;
};

}  // namespace tiravo
