#pragma once

#include <memory>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/picturecubesgame/misc/CubesLetter.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// The round's letter in the picture-cubes game: its drawing has one frame per CubesLetter and
// holds a celebration of stars. It shows its last frame until it is given a letter; a tap says
// the letter.
class CubesLetterIndicator : public platform::Classed<CubesLetterIndicator, vellin::SimpleButton> {
 public:
  CubesLetterIndicator();

  static const platform::ClassInfo& staticClassInfo();

  void setLetter(const CubesLetter& letter);
  // Null until a letter is given.
  const CubesLetter* letter() const { return _letter; }
  // Stars with their jingle.
  void playAnimation();
  void destroy() override;

 protected:
  // Says the letter (the movie's own sound) after sending the click.
  void mouseClick(platform::Event& event) override;

 private:
  const CubesLetter* _letter = nullptr;
  std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace tiravo
