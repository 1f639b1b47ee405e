/*
 * Runs the manager on a headless host that plays a real one-second clip, with time advanced by
 * hand. Checks compare the notices written to a shared log and look at the surface, its stream or
 * the plane. The number of planes is a template argument of the fixture: with none the video goes
 * into the display tree, with one it goes to the plane unless the tree is forced. The manager is
 * reached through static calls, so a test has to call init before a load can take effect. To show
 * that something does not happen, tests let more time pass than it would need.
 */
#include "toolkit/display/video/VideoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"
#include "platform/video/Video.h"
#include "platform/video/VideoPlanes.h"
#include "platform/video/VideoStream.h"
#include "toolkit/display/core/CoreMC.h"
#include "toolkit/display/video/CoreVideo.h"

namespace toolkit {
namespace {

using platform::Rect;
using platform::VideoStream;

// Writes every notice it hears into a shared log, then runs what the test asks of it.
class LoggingObserver : public IVideoObserver {
 public:
  LoggingObserver(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}

  void notifyForVidEvent(const std::string& event) override {
    // Logged before onNotice runs, so notices caused from inside it stand after this one in the
    // log.
    log_.push_back(name_ + " " + event);
    if (onNotice)
      onNotice(event);
  }

  std::function<void(const std::string&)> onNotice;

 private:
  std::string name_;
  // Held by reference: the log has to outlive the observer.
  std::vector<std::string>& log_;
};

// A headless host on the folder of the test videos, offering `Planes` hardware video planes.
template <int Planes>
class VideoLayer : public ::testing::Test {
 protected:
  // Registered even before init, so that a call which should be ignored would leave a trace in the
  // log.
  void SetUp() override { VideoManager::registerObserver(observer); }

  void init(bool forceRegularVideo = false) {
    VideoManager::init(host.stage(), forceRegularVideo);
    // init has just emptied the list, so the observer from SetUp has to be added again.
    VideoManager::registerObserver(observer);
  }
  // The one-second test clip in `viewport`, played and given the time to open.
  void loadAndPlay(const Rect& viewport = kViewport) {
    VideoManager::loadVideo("clip.mp4", viewport, true);
    VideoManager::playVideo();
    // Exactly the play delay, so the play has just been triggered when this returns.
    host.advanceBy(200);
  }
  std::shared_ptr<platform::DisplayObject> topOfStage() {
    // The last child is the topmost. On an empty stage the index would be -1, so this is for use
    // while something is shown.
    return host.stage().childAt(host.stage().numChildren() - 1);
  }
  void click(platform::Point at) {
    host.pointerDown(at);
    host.pointerUp(at);
    host.settle();
  }

  static constexpr Rect kViewport{100, 50, 200, 100};

  platform::HeadlessHost host{TIRAVO_VIDEO_FIXTURES, {}, Planes};
  std::vector<std::string> log;
  // Declared after log, which it refers to, so log is made before it and destroyed after it.
  LoggingObserver observer{"observer", log};
};

// The video layer of a window, which offers no plane: video goes into the display tree.
class VideoInTree : public VideoLayer<0> {
 protected:
  std::shared_ptr<platform::Video> videoObject() {
    auto surface = std::dynamic_pointer_cast<CoreVideo>(topOfStage());
    // A plane surface has no children, so it gives null here just as a stage topped by something
    // else does.
    if (!surface || surface->numChildren() != 1)
      return nullptr;
    return std::dynamic_pointer_cast<platform::Video>(surface->childAt(0));
  }
  // The stream showing, once the video has started.
  std::shared_ptr<VideoStream> stream() {
    auto video = videoObject();
    return video ? video->stream() : nullptr;
  }
};

using VideoOnPlane = VideoLayer<1>;

TEST_F(VideoInTree, CallsBeforeTheSurfaceIsSetUpAreIgnored) {
  VideoManager::loadVideo("clip.mp4", kViewport, true, true);
  VideoManager::playVideo();
  // Longer than the 200 ms delay and the one-second clip together: a play that got through would
  // have logged its end by now.
  host.advanceBy(1500);
  VideoManager::reset();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(host.stage().numChildren(), 0);
  EXPECT_FALSE(VideoManager::viewport());
  EXPECT_FALSE(VideoManager::isFullScreen());
}

TEST_F(VideoInTree, InitSetsTheSurfaceUpOffTheStageAndStartsAnEmptyObserverList) {
  init();
  LoggingObserver earlier("earlier", log);
  VideoManager::registerObserver(earlier);
  // The second init makes a new surface and drops both observers, so the load that follows is told
  // to nobody.
  VideoManager::init(host.stage());
  EXPECT_EQ(host.stage().numChildren(), 0);

  VideoManager::loadVideo("clip.mp4", kViewport);
  EXPECT_TRUE(log.empty()) << "init forgot the observers registered before it";
  VideoManager::registerObserver(observer);
  // Registering the same observer twice has no effect, hence the single "activated" below.
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo("clip.mp4", kViewport);
  EXPECT_EQ(log, std::vector<std::string>{"observer activated"});
  EXPECT_TRUE(std::dynamic_pointer_cast<CoreVideo>(topOfStage())->isInited());
}

TEST_F(VideoInTree, AStageWithoutAPlaneShowsTheVideoInAVideoObjectOverTheViewport) {
  init();
  loadAndPlay();
  EXPECT_EQ(topOfStage()->classInfo().fullName(), "toolkit.display.video.RVideo");
  // Held by the test, because after the reset the surface is off the stage and videoObject() could
  // no longer find it.
  auto video = videoObject();
  ASSERT_TRUE(video);
  EXPECT_EQ(video->bounds(nullptr), kViewport);
  EXPECT_TRUE(video->visible());
  EXPECT_TRUE(video->smoothing());
  ASSERT_TRUE(video->stream());
  EXPECT_EQ(video->stream()->state(), VideoStream::State::Playing);
  host.advanceBy(100);
  EXPECT_TRUE(video->currentFrame());

  VideoManager::reset();
  EXPECT_EQ(host.stage().numChildren(), 0);
  EXPECT_EQ(video->boxWidth(), 0);
  EXPECT_EQ(video->boxHeight(), 0);
  EXPECT_FALSE(video->visible());
}

TEST_F(VideoOnPlane, AStageWithAPlaneShowsTheVideoOnItUnlessRegularVideoIsForced) {
  auto& plane = host.runtime().videoPlanes().plane(0);
  init();
  loadAndPlay();
  EXPECT_EQ(topOfStage()->classInfo().fullName(), "toolkit.display.video.SVideo");
  // The surface is in the tree but has no child there; the picture comes from the plane.
  EXPECT_EQ(std::dynamic_pointer_cast<CoreVideo>(topOfStage())->numChildren(), 0);
  EXPECT_EQ(plane.viewport(), kViewport);
  ASSERT_TRUE(plane.stream());
  EXPECT_EQ(plane.stream()->state(), VideoStream::State::Playing);
  host.advanceBy(100);
  EXPECT_TRUE(plane.currentFrame());

  VideoManager::reset();
  EXPECT_TRUE(plane.viewport().isEmpty());

  // The host still offers its plane, so only the flag can bring the display-tree surface here.
  init(/*forceRegularVideo=*/true);
  loadAndPlay();
  EXPECT_EQ(topOfStage()->classInfo().fullName(), "toolkit.display.video.RVideo");
}

TEST_F(VideoInTree, PlayStartsTwoHundredMillisecondsLater) {
  init();
  VideoManager::loadVideo("clip.mp4", kViewport);
  VideoManager::playVideo();
  // One millisecond short of the 200 ms delay; the next step completes it.
  host.advanceBy(199);
  EXPECT_FALSE(stream());
  host.advanceBy(1);
  ASSERT_TRUE(stream());
  // The stream must have left Idle; whether it is already playing at this very moment is left
  // open.
  EXPECT_NE(stream()->state(), VideoStream::State::Idle);
}

TEST_F(VideoInTree, StopOrPauseWithinTheDelayCancelsThePlay) {
  init();
  for (auto cancel : {&VideoManager::stopVideo, &VideoManager::pauseVideo}) {
    VideoManager::loadVideo("clip.mp4", kViewport);
    VideoManager::playVideo();
    // Each round cancels halfway through the delay, then waits 1500 ms, longer than the rest of
    // the delay and the whole clip.
    host.advanceBy(100);
    cancel();
    host.advanceBy(1500);
    EXPECT_FALSE(stream());
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), "observer finished"), 0);
}

TEST_F(VideoInTree, PlayAfterPauseResumesAndPlayAfterStopStartsAgain) {
  init();
  loadAndPlay();
  // The play was triggered at 200 ms, so the stream should now be near 0.4 s; the bound of 0.3
  // leaves room for opening.
  host.advanceBy(400);
  VideoManager::pauseVideo();
  const double pausedAt = stream()->time();
  EXPECT_GT(pausedAt, 0.3);
  host.advanceBy(300);
  EXPECT_EQ(stream()->time(), pausedAt);
  VideoManager::playVideo();
  // The first 200 ms of these 300 are the delay, so the stream moves on by only 0.1 s.
  host.advanceBy(300);
  EXPECT_NEAR(stream()->time(), pausedAt + 0.1, 1e-6) << "it resumed 200 ms after the call";

  VideoManager::stopVideo();
  // A stop rewinds the stream but leaves it attached, so its time can still be read.
  EXPECT_EQ(stream()->time(), 0);
  VideoManager::playVideo();
  host.advanceBy(200);
  EXPECT_EQ(stream()->state(), VideoStream::State::Playing);
  host.advanceBy(100);
  EXPECT_NEAR(stream()->time(), 0.1, 1e-6);
}

TEST_F(VideoInTree, ARealVideoPlaysToItsEndAndReportsFinishedOnce) {
  init();
  loadAndPlay();
  // Puts the clip near 0.9 s, before its end. The next 300 ms carry it past 1 s, and the last 2000
  // ms would bring out a second "finished" if there were one.
  host.advanceBy(900);
  EXPECT_EQ(log, std::vector<std::string>{"observer activated"});
  host.advanceBy(300);
  host.advanceBy(2000);
  EXPECT_EQ(log, (std::vector<std::string>{"observer activated", "observer finished"}));
  EXPECT_EQ(stream()->state(), VideoStream::State::Ended);
}

TEST_F(VideoInTree, ANewLoadClosesTheVideoStillLoadedAndPlaysTheNewOne) {
  init();
  loadAndPlay();
  // Held so that its state can be read after the second load has closed it.
  auto first = stream();
  const Rect full{0, 0, 1024, 768};
  VideoManager::loadVideo("clip.mp4", full);
  EXPECT_EQ(first->state(), VideoStream::State::Idle);
  // The surface already on the stage is used again, not joined by a second one.
  EXPECT_EQ(host.stage().numChildren(), 1);
  VideoManager::playVideo();
  host.advanceBy(200);
  EXPECT_EQ(videoObject()->bounds(nullptr), full);
  // Takes the second clip past its end. The first was closed before it could finish, so one
  // "finished" is expected in all.
  host.advanceBy(1500);
  EXPECT_EQ(std::count(log.begin(), log.end(), "observer finished"), 1);
}

TEST_F(VideoInTree, TheFirstObserverIsToldOfTheResetThatTheSecondMakesInsideItsNotice) {
  init();
  VideoManager::clearObservers();
  LoggingObserver main("main", log);
  LoggingObserver intro("intro", log);
  intro.onNotice = [&intro](const std::string& event) {
    if (event == VidEvent::FINISHED) {
      // Leaving before the reset means that the nested "deactivated" finds only main in the list.
      // main was already told "finished", being ahead of intro in the outer walk.
      VideoManager::unregisterObserver(intro);
      VideoManager::reset();
    }
  };
  VideoManager::registerObserver(main);
  VideoManager::registerObserver(intro);
  loadAndPlay();
  host.advanceBy(1500);
  EXPECT_EQ(log, (std::vector<std::string>{"main activated", "intro activated", "main finished",
                                           "intro finished", "main deactivated"}));
}

TEST_F(VideoInTree, AnObserverTakenOffDuringANoticeIsNotToldAndOneAddedHearsTheNext) {
  init();
  VideoManager::clearObservers();
  LoggingObserver first("first", log);
  LoggingObserver second("second", log);
  LoggingObserver third("third", log);
  // During "one" the walk has a copy of first and second: second is skipped as taken off, and
  // third is not in the copy. For "two" the list is first and third, and repeating both calls
  // changes nothing.
  first.onNotice = [&](const std::string&) {
    VideoManager::unregisterObserver(second);
    VideoManager::registerObserver(third);
  };
  VideoManager::registerObserver(first);
  VideoManager::registerObserver(second);
  VideoManager::notifyObserversForEvent("one");
  VideoManager::notifyObserversForEvent("two");
  EXPECT_EQ(log, (std::vector<std::string>{"first one", "first two", "third two"}));
}

// A clip that observes the video layer, as the main application does.
class ObservingClip : public platform::Classed<ObservingClip, CoreMC>, public IVideoObserver {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.ObservingClip", &CoreMC::staticClassInfo());
    return info;
  }
  void notifyForVidEvent(const std::string&) override { ADD_FAILURE() << "a gone clip was told"; }
};

TEST_F(VideoInTree, AnObservingClipThatIsGoneIsNotTold) {
  init();
  // The pointer returned by make lasts only to the end of this statement, so the clip is gone by
  // the next line while its record is still listed.
  VideoManager::registerObserver(*platform::Factory::make<ObservingClip>());
  VideoManager::notifyObserversForEvent("anything");
  EXPECT_EQ(log, std::vector<std::string>{"observer anything"});
}

TEST_F(VideoInTree, AClickCountsInsideTheViewportWithItsEdgesIncluded) {
  init();
  loadAndPlay();
  // The viewport spans 100 to 300 across and 50 to 150 down. The first three points are two
  // opposite corners and the centre; the next four miss by one unit on the right, bottom, left and
  // top.
  const struct {
    platform::Point at;
    bool counts;
  } clicks[] = {
      {{100, 50}, true},   {{300, 150}, true}, {{200, 100}, true}, {{301, 150}, false},
      {{300, 151}, false}, {{99, 100}, false}, {{200, 49}, false}, {{600, 600}, false},
  };
  for (const auto& [at, counts] : clicks) {
    // Each click starts with an empty log, which also drops the "activated" from the load.
    log.clear();
    click(at);
    EXPECT_EQ(log.size(), counts ? 1u : 0u) << at.x << "," << at.y;
    if (counts) {
      EXPECT_EQ(log.front(), "observer interaction");
    }
  }
}

TEST_F(VideoInTree, ClicksAreNotReportedWithInteractionOffOrAfterTheReset) {
  init();
  VideoManager::loadVideo("clip.mp4", kViewport, false);
  click({200, 100});
  EXPECT_EQ(log, std::vector<std::string>{"observer activated"});
  // Interaction is on this time, so it is the reset that has to silence the click.
  VideoManager::loadVideo("clip.mp4", kViewport, true);
  VideoManager::reset();
  log.clear();
  click({200, 100});
  EXPECT_TRUE(log.empty());
}

TEST_F(VideoInTree, ResetTakesTheVideoAwayAndForgetsViewportAndFullScreen) {
  init();
  VideoManager::loadVideo("clip.mp4", kViewport, true, true);
  EXPECT_EQ(VideoManager::viewport(), kViewport);
  EXPECT_TRUE(VideoManager::isFullScreen());
  VideoManager::playVideo();
  host.advanceBy(400);
  // Held before the reset, after which the stage has no surface to read the stream from.
  auto playing = stream();

  VideoManager::reset();
  EXPECT_FALSE(VideoManager::viewport());
  EXPECT_FALSE(VideoManager::isFullScreen());
  EXPECT_EQ(host.stage().numChildren(), 0);
  // Taking the video away stops the stream without closing it, so it is Paused at 0 and not Idle,
  // as it would be after a new load.
  EXPECT_EQ(playing->state(), VideoStream::State::Paused);
  EXPECT_EQ(playing->time(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"observer activated", "observer deactivated"}));

  // The surface ignores every state until the next load.
  VideoManager::playVideo();
  // Twice the delay, so the timer has fired and its request has reached the inactive surface.
  host.advanceBy(400);
  EXPECT_EQ(playing->state(), VideoStream::State::Paused);
}

}  // namespace
}  // namespace toolkit
