/*
 * Scales pictures up and down with tweens as a karaoke's time moves. A time update asks the base
 * class for the current item, then either enlarges that item's picture or, on a negative index,
 * shrinks the enlarged ones. An item finds its picture by position in the list that setItems()
 * builds, so the order of the shapes passed in matters.
 */
#include "course/containers/activities/karaoke/KaraokeImagesController.h"

#include "course/containers/activities/karaoke/misc/KaraokeImageProps.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

void KaraokeImagesController::setItems(const Items& items) {
  images_.clear();
  for (const auto& item : items) {
    if (auto shape = std::dynamic_pointer_cast<platform::Shape>(item))
      images_.push_back(std::move(shape));
  }
}

std::int32_t KaraokeImagesController::updateWithTime(std::int32_t time) {
  const auto index = KaraokeItemController::updateWithTime(time);
  if (index < 0) {
    reset();
  } else {
    scaleImageWithProp(index);
  }
  return index;
}

void KaraokeImagesController::scaleImageWithProp(std::int32_t index) {
  // A plain timed item, or a number beyond the pictures, enlarges nothing.
  const auto* picture = dynamic_cast<const KaraokeImageProps*>(_props[index].get());
  // With three pictures, imageIndex 0 to 2 goes on; 3, or -1 from content number 0, returns here.
  if (!picture || picture->imageIndex < 0 ||
      picture->imageIndex >= static_cast<std::int32_t>(images_.size()))
    return;
  tweenScale(images_[picture->imageIndex], kEnlargedScale);
}

void KaraokeImagesController::reset() {
  for (const auto& image : images_) {
    // This reads the scale reached so far, so a picture still growing at 1.2 is sent back too.
    if (image->scaleX() > 1)
      tweenScale(image, 1);
  }
}

void KaraokeImagesController::tweenScale(const std::shared_ptr<platform::Shape>& image,
                                         double scale) {
  platform::Runtime::current().tweens().to(image, kTweenSeconds,
                                           {{"scaleX", scale}, {"scaleY", scale}});
}

}  // namespace tiravo
