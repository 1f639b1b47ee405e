#pragma once

#include <cstdint>
#include <memory>

#include "course/containers/activities/karaoke/KaraokeItemController.h"
#include "course/containers/activities/karaoke/misc/AudioPlayerFollower.h"
#include "course/containers/activities/karaoke/misc/KaraokePropsDistinctor.h"
#include "platform/display/Classed.h"
#include "toolkit/utils/Ticker.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// Marks the words of its lowest text field and enlarges its vector-shape pictures as the page
// audio reaches their times, reading the audio player's position every 64 ms while it plays.
// Its children are the text field and the pictures; its one prop, "props", the timed items.
class KaraokeController : public platform::Classed<KaraokeController, vellin::ControllerWithPH> {
 public:
  static constexpr double kTickMs = 64;

  KaraokeController();

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // One tick: the player's position, once, to the words and then to the pictures.
  virtual void update();
  // Splits the items between the words and the pictures; word positions are found now.
  void setProps(KaraokeItems props);
  // Back to the idle look, ticker stopped.
  void refresh() override;
  // Empties the clip, gives up the player's events and empties the ticker.
  void destroy() override;

 protected:
  // Gathers the parts and follows the audio player.
  void initWithComponents() override;
  // Gives the text fields and the vector shapes among the children to the item controllers
  // and makes the idle ticker that calls update().
  void gatherParts();
  // The words, then the pictures, shown as at the time.
  void updateItems(std::int32_t time);
  // The words, then the pictures, back to their idle look.
  void resetItems();

  std::unique_ptr<KaraokeItemController> textsController;
  std::unique_ptr<KaraokeItemController> imagesController;
  KaraokeItems _props;
  std::unique_ptr<toolkit::Ticker> ticker;

 private:
  AudioPlayerFollower audioPlayer_;
};

}  // namespace tiravo
