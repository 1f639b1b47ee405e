#include <gtest/gtest.h>

#include <string>

#include "tests/course/CourseWalk.h"

namespace tiravo {
namespace {

using namespace walk;
using LetterAnimationWalk = CourseWalk;

// A child taps a letter that writes itself in its middle, which for A, a, b, d, e, g and the
// like is the hole inside it: on every page every such letter starts writing.
TEST_F(LetterAnimationWalk, ATapInTheMiddleOfEveryLetterWritingAnimationPlaysIt) {
  reachHome();
  int tapped = 0;
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    for (const auto& letter : allOf<AnimatingTrace>(*shown())) {
      if (!showing(*letter))
        continue;
      const auto bounds = letter->bounds(&host_.stage());
      const platform::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
      host_.pointerDown(middle);
      host_.pointerUp(middle);
      host_.advanceBy(100);
      EXPECT_TRUE(letter->isAnimating())
          << path << ": the letter at (" << middle.x << ", " << middle.y << ") does not play";
      ++tapped;
    }
  }
  // Each unit's first activity writes its capital and its small letter.
  EXPECT_GE(tapped, 2 * 13);
}

}  // namespace
}  // namespace tiravo
