#pragma once

#include <string>

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

// The letter of the puzzle-match game, drawn by the content placed in it: a tap says it.
class PuzzleLetter : public platform::Classed<PuzzleLetter, vellin::ButtonWithContent> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // The letter's sound, a sound of the game's own movie.
  void setSound(const std::string& sound);

 protected:
  // Sends "btnClicked", then plays the sound (every other sound but the music stops).
  void mouseClick(platform::Event& event) override;

 private:
  std::string _sound;
};

}  // namespace tiravo
