/*
 * Lays out stories from PanelSpec, taps them through the headless host and checks zoom, visibility
 * and sound. A tap on a panel zooms the whole story until the panel fills the area; its bubbles
 * are then read one after another, and after the last one the spots appear and both can be tapped.
 * The return button or a refresh ends this and zooms out. makeStory fills story and panels, which
 * the helpers index in the order of the specs, and onStage turns a point of a panel into a place
 * to tap at the present zoom.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/activities/story/ImageWithSound.h"
#include "course/containers/activities/story/StoryBubble.h"
#include "course/containers/activities/story/StoryController.h"
#include "course/containers/activities/story/StoryPart.h"
#include "course/display/components/buttons/ReturnButton.h"
#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::testing::box;

// A panel's contents as a test lays them out, relative to the panel's centre.
struct PanelSpec {
  double x, y, w, h;
  // At most 3, as sound files are written for b0 to b2.
  int bubbles = 0;
  bool spot = false;
};

// A story on an 800 x 600 area at the stage's origin. Bubble k of a panel reads "bk.mp3",
// 400 ms long, and lies as a 40 x 30 box at (-w/2 + 10 + 50 k, -h/2 + 10) from its panel's
// centre; the panel's spot, "spot.mp3", is a 20 x 20 box at its centre; its return button a
// 30 x 30 box at its top right corner.
class StoryTest : public vellin::testing::SoundFixture {
 protected:
  StoryTest() {
    vellin::AudioManager::setAudioPlayer(player_);
    for (int k = 0; k < 3; ++k)
      writeSound(std::string(kActivityFolder) + "b" + std::to_string(k) + ".mp3", 400);
    writeSound(std::string(kActivityFolder) + "spot.mp3", 2000);
  }

  void makeStory(const std::vector<PanelSpec>& specs) {
    story = Factory::make<StoryController>();
    host().stage().addChild(story);
    // The first child is the 800 x 600 box that gives the story its area; the panels are added
    // after it and so lie above it.
    std::vector<std::shared_ptr<platform::DisplayObject>> children{box(0, 0, 800, 600)};
    for (const auto& spec : specs) {
      auto part = Factory::make<StoryPart>();
      part->setX(spec.x);
      part->setY(spec.y);
      std::vector<std::shared_ptr<platform::DisplayObject>> inside{
          box(-spec.w / 2, -spec.h / 2, spec.w, spec.h)};
      for (int k = 0; k < spec.bubbles; ++k) {
        auto bubble = Factory::make<StoryBubble>();
        bubble->setX(-spec.w / 2 + 10 + 50 * k);
        bubble->setY(-spec.h / 2 + 10);
        auto text = Factory::make<platform::TextField>();
        text->setText("hello");
        bubble->addChildren({box(0, 0, 40, 30), text});
        bubble->initWithParams(
            {{"audio", "b" + std::to_string(k) + ".mp3"},
             {"props",
              nlohmann::json::array({{{"startTime", 0}, {"endTime", 200}, {"string", "hello"}}})}});
        inside.push_back(bubble);
      }
      if (spec.spot) {
        auto spot = Factory::make<ImageWithSound>();
        spot->addChildren({box(-10, -10, 20, 20)});
        spot->initWithParams({{"sound", "spot.mp3"}});
        inside.push_back(spot);
      }
      auto back = Factory::makeWithTimeline<ReturnButton>(
          platform::TimelineBuilder()
              .frame()
              .place(1, "face", [] { return box(0, 0, 30, 30); })
              .repeatFrame(2)
              .build());
      // Puts the 30 wide button flush with the panel's right edge: in a panel 400 wide it spans
      // 170 to 200 from the centre.
      back->setX(spec.w / 2 - 30);
      back->setY(-spec.h / 2);
      inside.push_back(back);
      part->addChildren(inside);
      children.push_back(part);
      panels.push_back(part);
    }
    story->addChildren(children);
    host().settle();
  }

  void tap(platform::Point at) {
    host().pointerDown(at);
    host().pointerUp(at);
    host().settle();
  }
  std::shared_ptr<StoryBubble> bubble(int panel, int k) const {
    std::vector<std::shared_ptr<StoryBubble>> all;
    panels[panel]->collectChildrenToVector(all);
    return all.at(k);
  }
  std::shared_ptr<ImageWithSound> spot(int panel) const {
    return panels[panel]->getFirstChildOfType<ImageWithSound>();
  }
  std::shared_ptr<ReturnButton> returnButton(int panel) const {
    return panels[panel]->getFirstChildOfType<ReturnButton>();
  }
  // Where a point of a panel, relative to its centre, lies on the stage now.
  platform::Point onStage(int panel, double dx, double dy) const {
    // A panel centred on (600, 300), with the story at (-500, -150) and scale 1.5, has its centre
    // at -500 + 600 * 1.5 = 400 and -150 + 300 * 1.5 = 300. The result holds until the story
    // moves, so it is worked out anew for each tap.
    return {story->x() + (panels[panel]->x() + dx) * story->scaleX(),
            story->y() + (panels[panel]->y() + dy) * story->scaleY()};
  }
  static double position(const std::string& sound) {
    return vellin::AudioManager::getPositionOfSound(sound);
  }
  // The zoom of 0.8 s and a frame to spare.
  void zoomed() { host().advanceBy(850); }

  std::shared_ptr<vellin::testing::CountingPlayer> player_ =
      std::make_shared<vellin::testing::CountingPlayer>();
  std::shared_ptr<StoryController> story;
  std::vector<std::shared_ptr<StoryPart>> panels;
};

TEST_F(StoryTest, ATappedPanelFillsTheStorysAreaByWidthOrByHeight) {
  struct Case {
    PanelSpec panel;
    double x, y, scale;
  };
  // The scale is the smaller of 800 / w and 600 / h, so that the panel fits both ways: 200 x 400
  // gives 4 and 1.5, hence 1.5. The position then brings the panel's centre to (400, 300), as in
  // 400 - 600 * 1.5 = -500.
  const Case cases[] = {{{200, 150, 400, 200}, 0, 0, 2},          // wider than the area
                        {{600, 300, 200, 400}, -500, -150, 1.5},  // taller
                        {{200, 150, 400, 300}, 0, 0, 2}};         // the area's own shape
  for (const auto& testCase : cases) {
    // makeStory appends to panels, so the entries of the last pass have to go for panels[0] to be
    // this pass's panel.
    panels.clear();
    makeStory({testCase.panel, {700, 500, 100, 100}});
    tap(onStage(0, 0, 0));
    EXPECT_FALSE(panels[1]->visible()) << "the other panels hide";
    // A second tap as the zoom begins changes nothing about where it ends.
    tap(onStage(0, 0, 0));
    zoomed();
    EXPECT_NEAR(story->x(), testCase.x, 1e-6);
    EXPECT_NEAR(story->y(), testCase.y, 1e-6);
    EXPECT_NEAR(story->scaleX(), testCase.scale, 1e-6);
    EXPECT_NEAR(story->scaleY(), testCase.scale, 1e-6);
    EXPECT_TRUE(panels[0]->isFocused());
    story->destroy();
    host().stage().removeChild(*story);
    host().settle();
  }
}

TEST_F(StoryTest, AFocusedPanelReadsItsBubblesInTurnAndThenLetsThemAndItsSpotsBeTapped) {
  makeStory({{400, 300, 400, 300, 3, true}});
  EXPECT_FALSE(bubble(0, 0)->visible());
  EXPECT_FALSE(spot(0)->visible());
  EXPECT_FALSE(returnButton(0)->visible());
  tap(onStage(0, 0, 0));
  zoomed();
  EXPECT_TRUE(returnButton(0)->visible());
  EXPECT_TRUE(bubble(0, 2)->visible());
  // At 400 ms a bubble, the checks about 200, 600 and 1000 ms after the zoom fall in the middle of
  // b0, b1 and b2, and the one at 1500 ms comes after all three have ended.
  host().advanceBy(200);
  EXPECT_GT(position("b0.mp3"), 0);
  EXPECT_EQ(position("b1.mp3"), 0);
  EXPECT_FALSE(bubble(0, 0)->isActivated()) << "bubbles wait while the panel reads";

  host().advanceBy(400);
  EXPECT_GT(position("b1.mp3"), 0) << "the next bubble follows the natural end";
  host().advanceBy(400);
  EXPECT_GT(position("b2.mp3"), 0);
  EXPECT_FALSE(spot(0)->visible()) << "spots wait for the last bubble";
  host().advanceBy(500);
  EXPECT_TRUE(spot(0)->visible());
  EXPECT_TRUE(spot(0)->isActivated());
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(bubble(0, k)->isActivated()) << k;

  // A tap on a bubble reads it again from its start; a tap on the spot silences the bubbles.
  tap(onStage(0, -200 + 10 + 50 + 20, -150 + 20));
  // The tap fell on bubble 1, which spans -140 to -100 across and -140 to -110 down from the
  // panel's centre. A position between 0 and 200 after 100 ms shows that it began anew.
  host().advanceBy(100);
  EXPECT_GT(position("b1.mp3"), 0);
  EXPECT_LT(position("b1.mp3"), 200);
  // The spot lies at the centre, where the tap that focused the panel landed while the spot was
  // still hidden.
  tap(onStage(0, 0, 0));
  host().advanceBy(100);
  EXPECT_GT(position("spot.mp3"), 0);
  EXPECT_EQ(mixer().playingCount(), 1) << "only the spot's sound";
}

TEST_F(StoryTest, TheReturnButtonSilencesThePanelAndZoomsOutAndAFreshFocusReadsFromTheStart) {
  makeStory({{400, 300, 400, 300, 2, true}, {100, 100, 100, 100, 1, false}});
  tap(onStage(0, 0, 0));
  zoomed();
  host().advanceBy(100);
  ASSERT_EQ(mixer().playingCount(), 1);
  // The middle of the return button, 15 in from the panel's top right corner both ways.
  tap(onStage(0, 200 - 15, -150 + 15));
  EXPECT_EQ(mixer().playingCount(), 0) << "the narration stops at once";
  EXPECT_FALSE(panels[1]->visible()) << "until the zoom out has ended";
  zoomed();
  EXPECT_NEAR(story->scaleX(), 1, 1e-9);
  EXPECT_NEAR(story->x(), 0, 1e-9);
  EXPECT_TRUE(panels[1]->visible());
  EXPECT_FALSE(panels[0]->isFocused());
  EXPECT_FALSE(bubble(0, 0)->visible());
  EXPECT_FALSE(spot(0)->visible());

  tap(onStage(0, 0, 0));
  zoomed();
  host().advanceBy(100);
  EXPECT_GT(position("b0.mp3"), 0) << "the first bubble again";
}

TEST_F(StoryTest, ARefreshZoomsOutOfTheFocusedPanelAndHidesItsSpots) {
  makeStory({{400, 300, 400, 300, 1, true}});
  tap(onStage(0, 0, 0));
  zoomed();
  // Past the end of the one 400 ms bubble, so the spot is showing when the refresh comes.
  host().advanceBy(600);
  ASSERT_TRUE(spot(0)->visible());
  vellin::AudioManager::stopAll();
  // The test refreshes the components one by one, the story and its panel before the bubble and
  // the spot inside them.
  for (auto& component : std::vector<std::shared_ptr<vellin::ComponentWithPH>>{
           story, panels[0], bubble(0, 0), spot(0)}) {
    component->refresh();
  }
  EXPECT_FALSE(spot(0)->visible());
  zoomed();
  EXPECT_NEAR(story->scaleX(), 1, 1e-9);
  EXPECT_FALSE(panels[0]->isFocused());
  EXPECT_FALSE(bubble(0, 0)->visible());
}

}  // namespace
}  // namespace tiravo
