#pragma once

#include <cstdint>
#include <memory>

#include "course/containers/games/GamesAnimation.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Classed.h"
#include "vellin/containers/games/cardgame/Card.h"

namespace tiravo {

// A card of the audio memory game. Face down it shows its back; turned over it shows its front
// and plays its sound (its id and ".mp3", the movie's own), and it counts as open only when
// that sound has ended by itself. A matched card shows its picture (the content clip's frame of
// its id) and celebrates with mushrooms.
class AudioCard : public platform::Classed<AudioCard, vellin::Card> {
 public:
  static constexpr std::int32_t VIEW_FRONT = 1;
  static constexpr std::int32_t VIEW_BACK = 2;
  static constexpr std::int32_t VIEW_CONTENT = 3;

  // Finds its sides, picture and celebration among its children; face down.
  AudioCard();

  static const platform::ClassInfo& staticClassInfo();

  void indicateCorrect() override;
  // The id is also the picture's frame and the sound's name.
  void setId(std::int32_t value) override;
  // Face down, celebration stopped.
  void reset() override;
  void destroy() override;

 protected:
  void initComponents();
  // Plays the card's sound; the card opens when it ends by itself.
  void fullyOpen() override;
  // The second half of the turn over shows the front.
  void halfOpen() override;
  // The second half of the turn back shows the back.
  void halfClosed() override;

 private:
  void setView(std::int32_t view);
  void audioFinished();

  std::shared_ptr<platform::Bitmap> back;
  std::shared_ptr<platform::Bitmap> front;
  std::shared_ptr<platform::Clip> content;
  std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace tiravo
