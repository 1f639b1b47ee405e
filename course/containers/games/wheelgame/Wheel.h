#pragma once

#include <memory>
#include <vector>

#include "course/containers/games/wheelgame/WheelLabel.h"
#include "course/containers/games/wheelgame/misc/WheelPicture.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// The pictures of a wheel game, shared by the game (its rounds) and its wheel (its labels).
using WheelPictures = std::vector<const WheelPicture*>;

// The ring of picture labels that turns around the wheel's origin while it is active. The
// labels lie 370 points from the centre, 6.24 / n radians apart, and travel clockwise at
// 0.0003 rad/ms, or 0.0005 once few pictures are left. A tap on the current round's picture
// celebrates it, shrinks it away 1.5 s later and sends "updated"; any other tap plays
// "wrong.mp3".
class Wheel : public platform::Classed<Wheel, vellin::ComponentWithPH> {
 public:
  static constexpr double RADIUS = 370;
  static constexpr double SLOW_SPEED = 0.0003;
  static constexpr double FAST_SPEED = 0.0005;

  static const platform::ClassInfo& staticClassInfo();

  // Turns on every frame; the labels not yet matched take taps.
  void activate() override;
  // Stands still; no label takes taps.
  void deactivate() override;
  // The picture the learner looks for now.
  void setCurrentCorrectPicture(const WheelPicture* picture);
  // Keeps the list and deals it: shuffled in place, entry i to label i.
  void setLabelsPictures(std::shared_ptr<WheelPictures> pictures);
  // Stops every tween and delayed call of the program, switches off, deals anew (every label
  // grows back) and starts the turning time again at the lower speed.
  void reset();
  // Stops every tween and delayed call of the program, then empties the wheel.
  void destroy() override;

  // Radians per millisecond.
  double speed() const { return _speed; }

 protected:
  // Collects the labels and listens to them, and reads the frame rate.
  void initWithStage() override;

 private:
  void setupLabels();
  void labelSelected(platform::Event& event);
  std::size_t matchedCount() const;
  // Fewer than `count` labels are not yet matched.
  bool numLabelsToMatchIsLessThan(std::size_t count) const;
  void rotate(platform::Event& event);

  std::vector<std::shared_ptr<WheelLabel>> labels;
  std::shared_ptr<WheelPictures> _labelsPictures;
  const WheelPicture* _currentCorrectPicture = nullptr;
  double frameMS = 0;
  int counter = 0;
  double _speed = SLOW_SPEED;
  double density = 0;
};

}  // namespace tiravo
