#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/MasterContainer.h"

namespace tiravo {

// The course's master container: it opens the home movie as soon as it reaches the stage and
// points the audio player at the track of the page shown, for movies that list one per page.
class TiravoMasterContainer
    : public platform::Classed<TiravoMasterContainer, vellin::MasterContainer> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  // The base hook (the button bar); then the home movie is asked for.
  void initWithStage() override;
  // The base part; then the first page's track.
  void swfActivated(platform::Event& event) override;
  // The base part; after a page turn every sound stops and the new page's track is set.
  void buttonBarRequest(platform::Event& event) override;

 private:
  // The player and the bar's audio-player button follow the current page's track.
  void followPageAudio();
};

}  // namespace tiravo
