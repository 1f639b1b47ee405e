/*
 * Checks sample pictures of the robots game against their number, sounds and letter, and that no
 * further member can be constructed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "course/containers/games/robotsgame/ChipPictureType.h"
#include "course/containers/games/robotsgame/misc/RobotsRoundProps.h"

namespace tiravo {
namespace {

TEST(ChipPictureType, EachPictureHasItsWordsSoundAndTheLetterItStandsFor) {
  struct Case {
    // Refers to the shared member itself instead of copying it.
    const ChipPictureType& picture;
    int value;
    const char* audio;
    const char* letter;
    const char* letterSound;
  };
  const Case cases[] = {{ChipPictureType::TREE, 1, "tree.mp3", "T", "t.mp3"},
                        {ChipPictureType::TENT, 4, "tent.mp3", "T", "t.mp3"},
                        {ChipPictureType::BOX, 8, "box.mp3", "X", "x.mp3"},
                        {ChipPictureType::TAXI, 11, "taxi.mp3", "X", "x.mp3"},
                        {ChipPictureType::YOYO, 14, "yoyo.mp3", "Y", "y.mp3"}};
  for (const auto& testCase : cases) {
    EXPECT_EQ(testCase.picture.value, testCase.value);
    EXPECT_EQ(testCase.picture.audio(), testCase.audio);
    EXPECT_EQ(testCase.picture.letter(), testCase.letter);
    EXPECT_EQ(testCase.picture.letterSound(), testCase.letterSound);
  }
  try {
    ChipPictureType extra(15);
    // Reached only when the constructor returns normally, so a missing exception fails the test
    // instead of passing unnoticed.
    ADD_FAILURE() << "a further member was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
  const RobotsRoundProps round(ChipPictureType::WELL, {"W", "Y"});
  // Compares addresses: the round has to point at the one shared WELL member, and an equal copy
  // would fail.
  EXPECT_EQ(round.pictureType, &ChipPictureType::WELL);
}

}  // namespace
}  // namespace tiravo
