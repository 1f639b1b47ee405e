/*
 * Runs one panel through its cycle of tap, guided reading, free exploring and return. A tap or the
 * return button merely sends an event; the state changes when the owner later calls setIsFocused,
 * which leads to focusChanged. On focus the bubbles are read in order, each completion starting
 * the next, and after the last one the bubbles and pictures are activated. currentBubbleIndex
 * carries the reading position and goes back to 0 when the panel enters its unfocused state.
 */
#include "course/containers/activities/story/StoryPart.h"

#include "course/library/Library.h"
#include "platform/display/PointerEvent.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/events/ComponentEvent.h"

namespace tiravo {

const platform::ClassInfo& StoryPart::staticClassInfo() {
  static const platform::ClassInfo info(Library::STORY_PART, &ControllerWithPH::staticClassInfo());
  return info;
}

void StoryPart::initWithComponents() {
  ControllerWithPH::initWithComponents();
  returnButton = getFirstChildOfType<ReturnButton>();
  collectChildrenToVector(bubbles);
  collectChildrenToVector(imagesWithSounds);
  for (const auto& bubble : bubbles) {
    bubble->addEventListener(platform::Event::COMPLETE,
                             platform::Listener::bind(this, &StoryPart::narrationComplete));
    bubble->addEventListener(toolkit::ComponentEvent::SELECTED,
                             platform::Listener::bind(this, &StoryPart::bubbleSelected));
  }
  for (const auto& image : imagesWithSounds) {
    image->addEventListener(toolkit::ButtonEvent::CLICKED,
                            platform::Listener::bind(this, &StoryPart::imageClicked));
  }
  // Comes last because focusChanged works on the return button and bubbles collected above; it
  // also installs the first click listener.
  setIsFocused(false);
}

void StoryPart::clicked(platform::Event&) {
  // One tap sends one request: further taps are ignored until focusChanged adds the listener again
  // on entering the unfocused state.
  removeEventListener(platform::PointerEvent::CLICK,
                      platform::Listener::bind(this, &StoryPart::clicked));
  toolkit::ComponentEvent selected(toolkit::ComponentEvent::SELECTED);
  dispatchEvent(selected);
}

void StoryPart::narrationComplete(platform::Event&) {
  // With three bubbles, completions take the index from 0 to 1 and 2, starting the second and
  // third, then to 3, which frees the panel. A bubble replayed later pushes the index past 3, and
  // the >= test leads to the same branch instead of reading beyond the vector.
  ++currentBubbleIndex;
  if (currentBubbleIndex >= static_cast<std::int32_t>(bubbles.size())) {
    handleImagesWithSounds(true);
    handleBubbles(true);
  } else {
    bubbles[static_cast<std::size_t>(currentBubbleIndex)]->narrationStart();
  }
}

void StoryPart::imageClicked(platform::Event&) {
  stopBubbles();
}

void StoryPart::bubbleSelected(platform::Event& event) {
  for (const auto& bubble : bubbles) {
    // The tapped bubble is left out so that its own narration is not cut off.
    if (bubble.get() != event.currentTarget())
      bubble->narrationStop();
  }
}

void StoryPart::unfocus(platform::Event&) {
  if (returnButton) {
    returnButton->removeEventListener(toolkit::ButtonEvent::CLICKED,
                                      platform::Listener::bind(this, &StoryPart::unfocus));
  }
  // Pictures and bubbles are silenced and switched off before the event goes out, so nothing here
  // reacts during the zoom out. _isFocused stays true until the owner calls setIsFocused(false).
  handleImagesWithSounds(false);
  stopBubbles();
  handleBubbles(false);
  toolkit::ComponentEvent deselected(toolkit::ComponentEvent::DESELECTED);
  dispatchEvent(deselected);
}

void StoryPart::setIsFocused(bool focused) {
  _isFocused = focused;
  focusChanged();
}

void StoryPart::focusChanged() {
  if (_isFocused) {
    if (returnButton) {
      returnButton->addEventListener(toolkit::ButtonEvent::CLICKED,
                                     platform::Listener::bind(this, &StoryPart::unfocus));
      returnButton->setVisible(true);
    }
    setHandCursor(false);
    setBubblesVisibility(true);
    // Bubbles are visible but not tappable during the guided reading, so a tap cannot break its
    // order; narrationComplete activates them at the end.
    handleBubbles(false);
    if (currentBubbleIndex < static_cast<std::int32_t>(bubbles.size())) {
      bubbles[static_cast<std::size_t>(currentBubbleIndex)]->narrationStart();
    } else {
      // Nothing to read: the panel is free at once.
      handleImagesWithSounds(true);
    }
  } else {
    addEventListener(platform::PointerEvent::CLICK,
                     platform::Listener::bind(this, &StoryPart::clicked));
    if (returnButton)
      returnButton->setVisible(false);
    setBubblesVisibility(false);
    // The next focus reads from the first bubble again, however far this one got.
    currentBubbleIndex = 0;
    setHandCursor(true);
  }
}

void StoryPart::handleBubbles(bool on) {
  for (const auto& bubble : bubbles) {
    if (on)
      bubble->activate();
    else
      bubble->deactivate();
  }
}

void StoryPart::handleImagesWithSounds(bool on) {
  for (const auto& image : imagesWithSounds) {
    if (on)
      image->activate();
    else
      image->deactivate();
  }
}

void StoryPart::stopBubbles() {
  for (const auto& bubble : bubbles)
    bubble->narrationStop();
}

void StoryPart::setBubblesVisibility(bool visible) {
  for (const auto& bubble : bubbles)
    bubble->setVisible(visible);
}

void StoryPart::destroy() {
  returnButton.reset();
  imagesWithSounds.clear();
  bubbles.clear();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
