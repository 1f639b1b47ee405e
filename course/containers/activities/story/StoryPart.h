#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "course/containers/activities/story/ImageWithSound.h"
#include "course/containers/activities/story/StoryBubble.h"
#include "course/display/components/buttons/ReturnButton.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// One panel of a story, its registration point at its centre. Unfocused it is tapped as a
// whole to ask the story to zoom onto it ("selected"); focused it reads its bubbles one after
// the other, then lets the learner tap the bubbles and its hidden picture spots; its return
// button asks the story to zoom back out ("deselected").
class StoryPart : public platform::Classed<StoryPart, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  bool isFocused() const { return _isFocused; }
  // Puts the panel in its focused or unfocused state, also when it is in it already.
  void setIsFocused(bool focused);
  void destroy() override;

 protected:
  void initWithComponents() override;

 private:
  void clicked(platform::Event& event);
  void narrationComplete(platform::Event& event);
  void imageClicked(platform::Event& event);
  void bubbleSelected(platform::Event& event);
  void unfocus(platform::Event& event);
  void focusChanged();
  void handleBubbles(bool on);
  void handleImagesWithSounds(bool on);
  void stopBubbles();
  void setBubblesVisibility(bool visible);

  std::shared_ptr<ReturnButton> returnButton;
  std::vector<std::shared_ptr<ImageWithSound>> imagesWithSounds;
  std::vector<std::shared_ptr<StoryBubble>> bubbles;
  bool _isFocused = false;
  std::int32_t currentBubbleIndex = 0;
};

}  // namespace tiravo
