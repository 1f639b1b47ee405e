#pragma once

#include <string>

#include "course/containers/activities/karaoke/KaraokeController.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"

namespace tiravo {

// A speech bubble of a story panel: a karaoke driven by its own narration sound (the movie's
// own, prop "audio") instead of the page audio. Inert until its panel lets it respond; then a
// tap anywhere on it reads it again from the start.
class StoryBubble : public platform::Classed<StoryBubble, KaraokeController> {
 public:
  StoryBubble();

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  void activate() override;
  void deactivate() override;
  // Plays the narration from its start (every other sound stops first) and marks its words as
  // it goes.
  void narrationStart();
  // Silences the narration and clears the marks.
  void narrationStop();
  // The narration's position to the words and pictures.
  void update() override;
  void setAudio(const std::string& audio);
  // Silent, unmarked and responding.
  void refresh() override;
  void destroy() override;

 protected:
  // Gathers the text and pictures; inert.
  void initWithComponents() override;

 private:
  void clicked(platform::Event& event);
  // The narration ended by itself: the marks stay, and the bubble reports "complete".
  void narrationComplete();

  std::string _audio;
};

}  // namespace tiravo
