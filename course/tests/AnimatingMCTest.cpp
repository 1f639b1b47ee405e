/*
 * Exercises AnimatingMC, its interactive subclass and the manager that lets a starting clip stop
 * the others, by advancing a headless host in frames or milliseconds. Tests get their clips mostly
 * from ready(), drive them by calls or clicks, then read the nested animation's frame and the
 * number of playing sounds. Frames count from 1 and play starts on frame 2, so n advances lead to
 * frame 2 + n until the end; callback indexes count from 0, so index 4 is frame 5. Loops over
 * cases take their clips down after each round, so that the next round starts without them.
 */
#include "course/display/components/animatingmc/AnimatingMC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"
#include "vellin/tests/SoundTestSupport.h"

namespace tiravo {
namespace {

using platform::Callback;
using platform::Clip;
using platform::Factory;

// An animation of `frames` frames over a 100 x 100 face that takes the pointer.
std::shared_ptr<Clip> animationClip(int frames) {
  // The first frame places the face and is then repeated frames - 1 times, so 30 gives exactly 30
  // frames with the face on each.
  auto timeline = platform::TimelineBuilder()
                      .frame()
                      .place(1, "face", [] { return platform::testing::box(0, 0, 100, 100); })
                      .repeatFrame(frames - 1)
                      .build();
  return Factory::makeWithTimeline<Clip>(timeline);
}

// An interactive clip that counts the clicks that reach its click handler.
class CountingClip : public platform::Classed<CountingClip, InteractiveAnimatingMC> {
 public:
  int clicks = 0;

 protected:
  void clicked(platform::Event& event) override {
    // Counted before the base handler runs, which still gives the click its normal effect.
    ++clicks;
    InteractiveAnimatingMC::clicked(event);
  }
};

// The headless host with sounds of the shown activity; the host's animation registry starts
// empty.
class AnimatingFixture : public vellin::testing::SoundFixture {
 protected:
  AnimatingFixture() {
    writeSound(std::string(kActivityFolder) + "a.mp3", 1000);
    writeSound(std::string(kActivityFolder) + "b.mp3", 1000);
  }

  // A component of class T on the stage at (x, 0), made ready with an animation of `frames`
  // frames as its placeholder would hand it over.
  template <class T = AnimatingMC>
  std::shared_ptr<T> ready(int frames = 30, double x = 0) {
    // The component is on the stage before it receives its animation. Components at x 0 and 200 do
    // not overlap, since the face is 100 wide, so the default click at x 50 reaches only the
    // first.
    auto component = Factory::make<T>();
    component->setX(x);
    host().stage().addChild(component);
    component->addChildren({animationClip(frames)});
    return component;
  }
  // Reads the frame of the nested animation, not of the component itself, so the component must
  // already have been given its animation.
  static int frame(const AnimatingMC& component) {
    return component.getFirstChildOfType<Clip>()->currentFrame();
  }
  void click(double x = 50) {
    // Press and release happen at the same point, halfway down the face, and the host settles
    // before a test looks at the result.
    host().pointerDown({x, 50});
    host().pointerUp({x, 50});
    host().settle();
  }
  int playing() { return mixer().playingCount(); }
};

using AnimatingMCTest = AnimatingFixture;
using InteractiveAnimatingMCTest = AnimatingFixture;
using AnimatingMCManagerTest = AnimatingFixture;

TEST_F(AnimatingMCTest, AReadyClipStandsStillOnFrameTwoAndIsRegistered) {
  auto clip = ready(30);
  // A clip that was playing would be on frame 7 by now, so frame 2 shows that it stands still.
  host().advanceFrames(5);
  EXPECT_EQ(frame(*clip), AnimatingMC::START_FRAME);
  EXPECT_FALSE(clip->isAnimating());
  EXPECT_EQ(clip->numFrames(), 30);
  EXPECT_TRUE(AnimatingMCManager::isRegistered(*clip));
}

TEST_F(AnimatingMCTest, PlayingOncePlaysFromFrameTwoAndStaysOnTheLastFrame) {
  auto clip = ready(30);
  clip->playAnimation();
  // The loop covers frames 3 to 29 in 27 advances, and the one after it makes the 28th, which
  // arrives on frame 30.
  for (int expected = 3; expected < 30; ++expected) {
    host().advanceFrames(1);
    ASSERT_EQ(frame(*clip), expected);
    ASSERT_TRUE(clip->isAnimating());
  }
  host().advanceFrames(1);
  EXPECT_EQ(frame(*clip), 30);
  EXPECT_FALSE(clip->isAnimating()) << "the pause on the last frame ends the animation";
  // Five more advances would wrap a clip that was still playing, so staying on frame 30 proves the
  // pause holds.
  host().advanceFrames(5);
  EXPECT_EQ(frame(*clip), 30);
}

TEST_F(AnimatingMCTest, FrameCallbacksAreIndexedFromZero) {
  auto clip = ready(30);
  std::vector<int> arrivals;
  clip->addCallbackOnFrame(Callback<void()>::function([&] { arrivals.push_back(frame(*clip)); }),
                           4);
  clip->playAnimation();
  // Three advances from frame 2 arrive on frame 5, which is index 4. The recorded list proves both
  // the frame and that the callback ran just once.
  host().advanceFrames(3);
  EXPECT_EQ(arrivals, std::vector<int>{5});

  // Removed, it no longer runs.
  clip->removeCallbacksOnFrame(4);
  clip->playAnimation();
  host().advanceFrames(3);
  EXPECT_EQ(arrivals.size(), 1u);
}

// Playing once puts its pause on the last frame, in the same slot a callback for that frame uses,
// so whichever is installed later wins. Index 29 is frame 30 of the 30-frame clip.
TEST_F(AnimatingMCTest, ALastFrameCallbackAndThePauseReplaceEachOther) {
  struct Case {
    const char* name;
    bool installedAfterPlay;
    int callbackRuns;
    bool stopsOnLastFrame;
  };
  const Case cases[] = {
      {"installed after the play replaces the pause", true, 1, false},
      {"installed before the play is replaced by the pause", false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = ready(30);
    int runs = 0;
    const auto callback = Callback<void()>::function([&] { ++runs; });
    if (!c.installedAfterPlay)
      clip->addCallbackOnFrame(callback, 29);
    clip->playAnimation();
    if (c.installedAfterPlay)
      clip->addCallbackOnFrame(callback, 29);
    // From frame 2, 28 advances arrive on frame 30, where either the callback or the pause takes
    // effect.
    host().advanceFrames(28);
    EXPECT_EQ(frame(*clip), 30);
    EXPECT_EQ(runs, c.callbackRuns);
    // One advance more tells the two apart: without the pause the clip wraps to frame 1, with it
    // the clip stays on 30.
    host().advanceFrames(1);
    EXPECT_EQ(frame(*clip), c.stopsOnLastFrame ? 30 : 1);
    clip->destroy();
  }
}

TEST_F(AnimatingMCTest, LoopingAfterASinglePlayStillStopsOnTheLastFrameUntilReset) {
  auto clip = ready(30);
  clip->playAnimation();
  host().advanceFrames(28);
  // The pause from the single play is still on the last frame. A real loop would have wrapped and
  // stood on frame 2 after these 30 advances, so frame 30 shows that the old pause stopped it.
  clip->playAnimation(true);
  host().advanceFrames(30);
  EXPECT_EQ(frame(*clip), 30);
  EXPECT_FALSE(clip->isAnimating());

  // Resetting returns to frame 2 and also clears the leftover pause, so the next looping play can
  // pass the last frame.
  clip->reset();
  EXPECT_EQ(frame(*clip), 2);
  clip->playAnimation(true);
  // The 28th advance arrives on frame 30 and the 29th wraps to frame 1, not to the start frame 2.
  host().advanceFrames(29);
  EXPECT_EQ(frame(*clip), 1) << "a loop wraps through frame 1";
  host().advanceFrames(2);
  EXPECT_EQ(frame(*clip), 3);
  EXPECT_TRUE(clip->isAnimating());
}

TEST_F(AnimatingMCTest, PauseHoldsTheFrameAndContinuePlaysOnFromIt) {
  auto clip = ready(30);
  clip->playAnimation();
  host().advanceFrames(5);
  clip->pauseAnimation();
  host().advanceFrames(5);
  // Frame 2 plus the five advances before the pause gives 7; the five after it change nothing.
  EXPECT_EQ(frame(*clip), 7);
  EXPECT_FALSE(clip->isAnimating());

  clip->continueAnimation();
  EXPECT_TRUE(clip->isAnimating());
  host().advanceFrames(1);
  EXPECT_EQ(frame(*clip), 8);
  // Only 22 advances are left from frame 8 to 30, so 30 would wrap the clip if pausing and
  // continuing had lost the stop on the last frame.
  host().advanceFrames(30);
  EXPECT_EQ(frame(*clip), 30);
}

TEST_F(AnimatingMCTest, StopReturnsToTheIdleFrameAndKeepsTheCallbacks) {
  auto clip = ready(30);
  int runs = 0;
  clip->addCallbackOnFrame(Callback<void()>::function([&] { ++runs; }), 9);
  clip->playAnimation();
  // Four advances reach frame 6, short of the callback at index 9, so the single run counted at
  // the end comes from the second stretch.
  host().advanceFrames(4);
  clip->stopAnimation();
  EXPECT_EQ(frame(*clip), 2);
  EXPECT_FALSE(clip->isAnimating());
  host().advanceFrames(3);
  EXPECT_EQ(frame(*clip), 2);

  clip->continueAnimation(true);
  // Continuing from the idle frame, 8 advances lead from frame 2 to frame 10, which is index 9.
  host().advanceFrames(8);
  EXPECT_EQ(runs, 1);
}

TEST_F(AnimatingMCTest, StopAfterStopsLaterUnlessARefreshComesFirst) {
  for (bool refreshFirst : {false, true}) {
    SCOPED_TRACE(refreshFirst ? "refresh first" : "no refresh");
    auto clip = ready(30);
    clip->playAnimation(true);
    clip->stopAfter(1000);
    host().advanceBy(500);
    if (refreshFirst) {
      // The refresh comes halfway through the 1000 ms wait and cancels the pending stop. The clip
      // is then started again, so it must still be playing when the original time is up.
      clip->refresh();
      clip->playAnimation(true);
    }
    host().advanceBy(500);
    EXPECT_EQ(clip->isAnimating(), refreshFirst);
    // A stop that took effect has put the clip back on frame 2, while a refreshed clip has moved
    // on; comparing the two booleans covers both cases.
    EXPECT_EQ(frame(*clip) == 2, !refreshFirst);
    clip->destroy();
  }
}

TEST_F(AnimatingMCTest, RefreshWithAFadeLeavesTheClipInvisibleUntilItIsBroughtInAgain) {
  auto clip = ready(30);
  clip->setAnimationBehaviour(std::make_shared<toolkit::AnimationFade>(*clip));
  clip->animationInit();
  // 1000 ms is long enough for a fade to finish, so the checks in this test see its end value and
  // not a step in between.
  host().advanceBy(1000);
  EXPECT_EQ(clip->alpha(), 1);

  clip->refresh();
  host().advanceBy(1000);
  // Refreshing ends with the clip faded out, and only another animationInit() brings it back.
  EXPECT_EQ(clip->alpha(), 0);

  clip->animationInit();
  host().advanceBy(1000);
  EXPECT_EQ(clip->alpha(), 1);
}

TEST_F(AnimatingMCTest, PlayAllMovieClipsStartsEveryNestedClip) {
  auto clip = ready(30);
  auto animation = clip->getFirstChildOfType<Clip>();
  auto child = animationClip(5);
  auto grandchild = animationClip(5);
  child->addChild(grandchild);
  animation->addChild(child);
  // All three clips are stopped first, so that finding them playing afterwards can only be due to
  // the call under test.
  Clip::stopAll(*animation);

  clip->playAllMovieClips();
  for (const auto* c : {animation.get(), child.get(), grandchild.get()})
    EXPECT_TRUE(c->isPlaying());

  // A given clip: only it and what it holds.
  Clip::stopAll(*animation);
  clip->playAllMovieClips(child.get());
  // The parent of the given clip stays stopped: the call works downwards from its argument, not
  // upwards.
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
}

TEST_F(AnimatingMCTest, OperationsDoNothingBeforeReadyAndAfterDestroy) {
  // This component never receives an animation, so it is neither ready nor registered.
  auto waiting = Factory::make<AnimatingMC>();
  auto destroyed = ready(30);
  // Holding the animation keeps it alive after its component is destroyed, so the test can still
  // play it directly.
  auto animation = destroyed->getFirstChildOfType<Clip>();
  int runs = 0;
  destroyed->addCallbackOnFrame(Callback<void()>::function([&] { ++runs; }), 3);
  destroyed->stopAfter(100);
  destroyed->destroy();
  EXPECT_FALSE(AnimatingMCManager::isRegistered(*destroyed));
  EXPECT_FALSE(AnimatingMCManager::isRegistered(*waiting));

  for (const auto& clip : {waiting, destroyed}) {
    clip->playAnimation();
    clip->continueAnimation();
    clip->pauseAnimation();
    clip->stopAnimation();
    clip->reset();
    clip->refresh();
    clip->animationInit();
    EXPECT_FALSE(clip->isAnimating());
  }
  // The destroyed component's callbacks left its animation.
  animation->gotoAndPlay(1);
  host().advanceBy(500);
  EXPECT_EQ(runs, 0);
}

TEST_F(AnimatingMCManagerTest, StartingAClipStopsTheOthersUnlessSimultaneousAnimationsAreAllowed) {
  struct Case {
    const char* name;
    bool allowed;
    bool firstFinished;
  };
  const Case cases[] = {
      {"while the first plays", false, false},
      {"after the first played to its end", false, true},
      {"simultaneous animations allowed", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The setting belongs to the manager and not to a clip, so each case sets it before anything
    // plays.
    AnimatingMCManager::setAllowSimultaneousAnimations(c.allowed);
    auto first = ready(30);
    auto second = ready(30, 200);
    first->playAnimation();
    // Three advances leave the first clip playing on frame 5; thirty take it to its end on frame
    // 30, where it pauses after 28.
    host().advanceFrames(c.firstFinished ? 30 : 3);
    const int firstFrame = frame(*first);

    second->playAnimation();
    EXPECT_TRUE(second->isAnimating());
    EXPECT_EQ(first->isAnimating(), c.allowed && !c.firstFinished);
    // Without permission the first clip goes back to frame 2 even when it had already finished.
    // With permission it keeps frame 5, and the next advance takes it to 6.
    EXPECT_EQ(frame(*first), c.allowed ? firstFrame : 2);
    host().advanceFrames(1);
    EXPECT_EQ(frame(*first), c.allowed ? firstFrame + 1 : 2);
    first->destroy();
    second->destroy();
  }
}

TEST_F(AnimatingMCManagerTest, RegistersEachClipOnceAndForgetsDestroyedAndFreedClips) {
  auto kept = ready(30);
  auto destroyed = ready(30);
  // The clip is already registered from becoming ready, so a second registration must leave the
  // count at two.
  AnimatingMCManager::registerMC(*kept);
  EXPECT_EQ(AnimatingMCManager::count(), 2u);

  destroyed->destroy();
  // Destroying has already removed the clip, and removing it again must not take out another one.
  AnimatingMCManager::unregisterMC(*destroyed);
  EXPECT_EQ(AnimatingMCManager::count(), 1u);

  {
    auto freed = ready(30);
    // The stage gives up its reference here, leaving only the local one. The clip is therefore
    // still counted inside the block and is freed, and forgotten, at its end.
    host().stage().removeChild(*freed);
    EXPECT_EQ(AnimatingMCManager::count(), 2u);
  }
  EXPECT_EQ(AnimatingMCManager::count(), 1u);
  kept->playAnimation();  // the take-over meets no freed clip
  EXPECT_TRUE(kept->isAnimating());
}

TEST_F(InteractiveAnimatingMCTest, AReadyClipIsClickableOnceActivatedTwiceAndNotWhenDeactivated) {
  auto clip = ready<CountingClip>();
  EXPECT_TRUE(clip->isActivated());
  EXPECT_TRUE(clip->handCursor());
  // The clip is already active after becoming ready. A second activation must not attach the
  // handler twice, or the single click would count as two.
  clip->activate();
  click();
  EXPECT_EQ(clip->clicks, 1);

  clip->deactivate();
  EXPECT_FALSE(clip->handCursor());
  click();
  EXPECT_EQ(clip->clicks, 1);
  // Deactivated, it still plays when told to.
  clip->playAnimation();
  EXPECT_TRUE(clip->isAnimating());

  clip->activate();
  EXPECT_TRUE(clip->handCursor());
  click();
  EXPECT_EQ(clip->clicks, 2);
}

TEST_F(InteractiveAnimatingMCTest, AClickPlaysTheAnimationAndTheSoundAsThePropsSay) {
  struct Case {
    const char* name;
    nlohmann::json props;
    bool animates;
    bool sounds;
  };
  // Without "animateOnClick" a click animates, as the first and last rows show; only an explicit
  // false turns that off.
  const Case cases[] = {
      {"no sound", nlohmann::json::object(), true, false},
      {"sound only", {{"sound", "a.mp3"}, {"animateOnClick", false}}, false, true},
      {"both", {{"sound", "a.mp3"}}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = ready<InteractiveAnimatingMC>();
    clip->initWithParams(c.props);
    click();
    EXPECT_EQ(clip->isAnimating(), c.animates);
    EXPECT_EQ(playing(), c.sounds ? 1 : 0);
    // An animating clip is on a frame after 2 by now, while one that only sounds still stands on
    // frame 2.
    host().advanceFrames(3);
    EXPECT_EQ(frame(*clip) > 2, c.animates);
    clip->destroy();
    // The next case puts its clip in the same place, so the old one is taken off the stage to
    // leave the click to the new one.
    host().stage().removeChild(*clip);
  }
}

TEST_F(InteractiveAnimatingMCTest, ARepeatedClickRestartsAnimationAndSound) {
  auto clip = ready<InteractiveAnimatingMC>();
  clip->setSound("a.mp3");
  click();
  host().advanceBy(300);
  EXPECT_GT(frame(*clip), 2);
  click();
  // Both the frame and the sound position are back at their start, and a count of one shows that
  // the sound was restarted and not layered over the first.
  EXPECT_EQ(frame(*clip), 2);
  EXPECT_EQ(vellin::AudioManager::getPositionOfSound("a.mp3"), 0);
  EXPECT_EQ(playing(), 1);
}

TEST_F(InteractiveAnimatingMCTest, AnotherClipStartingStopsThisClipsSound) {
  auto first = ready<InteractiveAnimatingMC>();
  auto second = ready<AnimatingMC>(30, 200);
  first->setSound("a.mp3");
  click();
  ASSERT_EQ(playing(), 1);
  // The second clip has no sound of its own, so a count of zero afterwards means that the first
  // clip's sound was stopped along with its animation.
  second->playAnimation();
  EXPECT_EQ(frame(*first), 2);
  EXPECT_EQ(playing(), 0);
}

TEST_F(InteractiveAnimatingMCTest, SoundsPlayOnAFrameOrAfterADelayUnlessRefreshed) {
  auto clip = ready<InteractiveAnimatingMC>();
  clip->setSound("a.mp3");
  clip->playSoundWhenAtFrame(4);
  clip->playAnimation();
  // Two advances reach frame 4, one short of the sound's frame; the third arrives there.
  host().advanceFrames(2);
  EXPECT_EQ(playing(), 0);
  host().advanceFrames(1);
  EXPECT_EQ(playing(), 1) << "index 4 is frame 5";

  clip->refresh();
  EXPECT_EQ(playing(), 0);
  clip->playSoundAfter(500);
  host().advanceBy(500);
  EXPECT_EQ(playing(), 1);

  clip->playSoundAfter(500);
  clip->refresh();
  // A delayed sound would start at 500 ms and last 1000 ms, so it would still be playing at this
  // check if the refresh had not cancelled it.
  host().advanceBy(1000);
  EXPECT_EQ(playing(), 0);
}

TEST_F(InteractiveAnimatingMCTest, StopAndDestroyStopTheSound) {
  using Stop = void (*)(InteractiveAnimatingMC&);
  // Each row wraps one way of ending in a lambda without captures, which converts to the plain
  // function pointer type, so both go through the same checks.
  const std::pair<const char*, Stop> cases[] = {
      {"stopAnimation", [](InteractiveAnimatingMC& c) { c.stopAnimation(); }},
      {"destroy", [](InteractiveAnimatingMC& c) { c.destroy(); }},
  };
  for (const auto& [name, stop] : cases) {
    SCOPED_TRACE(name);
    auto clip = ready<InteractiveAnimatingMC>();
    clip->setSound("b.mp3");
    clip->playSound();
    host().settle();
    // The sound must really be playing first, or the zero after the stop would prove nothing.
    ASSERT_EQ(playing(), 1);
    stop(*clip);
    EXPECT_EQ(playing(), 0);
    host().stage().removeChild(*clip);
  }
}

}  // namespace
}  // namespace tiravo
