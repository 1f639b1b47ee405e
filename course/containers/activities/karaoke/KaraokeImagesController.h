#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "course/containers/activities/karaoke/KaraokeItemController.h"
#include "platform/display/Shape.h"

namespace tiravo {

// Enlarges the current picture. Pictures enlarged earlier stay large until a time at which
// no picture is current; then all of them shrink back.
class KaraokeImagesController : public KaraokeItemController {
 public:
  static constexpr double kEnlargedScale = 1.5;
  static constexpr double kTweenSeconds = 0.4;

  // The pictures: the vector shapes among the items, bottom first.
  void setItems(const Items& items) override;
  // Sends the current picture towards the enlarged scale, from the scale it has reached; with
  // none current, shrinks every enlarged picture back.
  std::int32_t updateWithTime(std::int32_t time) override;
  void reset() override;

 private:
  void scaleImageWithProp(std::int32_t index);
  static void tweenScale(const std::shared_ptr<platform::Shape>& image, double scale);

  std::vector<std::shared_ptr<platform::Shape>> images_;
};

}  // namespace tiravo
