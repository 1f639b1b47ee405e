/*
 * Checks a video stream from opening to closing: its clock, the picture it shows, its sound and
 * the notices it sends. The tests move a headless host's clock by whole steps of milliseconds, or
 * let waiting work settle, and then compare the stream with what the clip should show at that
 * time. The expected picture is worked out from the clip's even rate of 24 a second, apart from
 * the stream's own reckoning. Notices pile up in the fixture for the length of a test, so a count
 * covers everything since the stream was made.
 */
#include "platform/video/VideoStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/video/tests/PlayingStream.h"

namespace platform {
namespace {

constexpr double kFrameSeconds = 1.0 / 24;

// The start of the picture showing at `seconds` into the clip.
double pictureAt(double seconds) {
  // The small addition keeps a time that is meant to be a picture's start from rounding down into
  // the picture before. The cap at 23 holds the last picture to the end: 0.3 s gives 7.2, so
  // picture 7 at 0.2917 s, while 1 s gives 24, held to 23 at 0.9583 s.
  return std::min(std::floor(seconds / kFrameSeconds + 1e-9), 23.0) * kFrameSeconds;
}

int count(const std::vector<VideoStatus>& statuses, VideoStatus status) {
  return static_cast<int>(std::count(statuses.begin(), statuses.end(), status));
}

using VideoStreamTest = PlayingStream;

TEST_F(VideoStreamTest, OpensInALaterTurnWithTheFilesMetadataAndItsFirstPicture) {
  stream->play("clip.mp4");
  // Checked before the host gets a turn: play() only begins the opening, so a caller can still add
  // listeners after it without missing a notice.
  EXPECT_EQ(stream->state(), VideoStream::State::Loading);
  EXPECT_EQ(metadataNotices, 0);
  EXPECT_TRUE(statuses.empty());

  sound.host.settle();
  EXPECT_EQ(stream->state(), VideoStream::State::Playing);
  EXPECT_EQ(metadataNotices, 1);
  EXPECT_EQ(statuses, std::vector<VideoStatus>{VideoStatus::Started});
  EXPECT_NEAR(stream->duration(), 1, 1e-3);
  EXPECT_EQ(stream->videoWidth(), 320);
  EXPECT_EQ(stream->videoHeight(), 240);
  // The lines below read through the frame, so the test stops here when there is none.
  ASSERT_TRUE(stream->currentFrame());
  EXPECT_EQ(stream->currentFrame()->width(), 320);
  EXPECT_EQ(stream->currentFrame()->height(), 240);
  EXPECT_EQ(stream->frameTime(), 0);
  // The test picture's colour bars came through the conversion.
  EXPECT_NE(stream->currentFrame()->getPixel(20, 60), stream->currentFrame()->getPixel(300, 60));
}

class VideoPictures : public PlayingStream, public ::testing::WithParamInterface<double> {};

TEST_P(VideoPictures, PictureShowingFollowsTheClock) {
  playClip();
  const double seconds = GetParam();
  sound.host.advanceBy(seconds * 1000);
  EXPECT_NEAR(stream->time(), seconds, 1e-9);
  EXPECT_NEAR(stream->frameTime(), pictureAt(seconds), 1e-6);
}

// Both 0.25 and 0.5 fall exactly on the start of a picture, 6 and 12. The others fall inside one,
// such as 0.99, which gives 23.76 and so the last picture.
INSTANTIATE_TEST_SUITE_P(VideoTimes, VideoPictures,
                         ::testing::Values(0.01, 0.25, 0.3, 0.5, 0.6, 0.8, 0.99));

TEST_F(VideoStreamTest, EachPictureIsANewBlock) {
  playClip();
  auto first = stream->currentFrame();
  sound.host.advanceBy(500);
  // Compares the handles and not the pixels: whoever kept the first picture must not find it
  // overwritten by picture 12.
  EXPECT_NE(stream->currentFrame(), first);
}

TEST_F(VideoStreamTest, EndNoticeComesOnceAtTheEndOfTheStream) {
  playClip();
  // The last picture has been up since 958 ms, but the stream has not ended: the notice belongs to
  // the end of the clip, not to the start of its last picture.
  sound.host.advanceBy(990);
  EXPECT_EQ(count(statuses, VideoStatus::Ended), 0);
  EXPECT_EQ(sound.mixer.playingCount(), 1);

  sound.host.advanceBy(100);
  EXPECT_EQ(count(statuses, VideoStatus::Ended), 1);
  EXPECT_EQ(stream->state(), VideoStream::State::Ended);
  const double end = stream->time();
  // Where the clock stops is held only loosely to the clip's length, but once stopped it must stay
  // at exactly that value, as the last check shows.
  EXPECT_NEAR(end, 1, 0.05);
  EXPECT_NEAR(stream->frameTime(), pictureAt(1), 1e-6);
  EXPECT_EQ(sound.mixer.playingCount(), 0);

  sound.host.advanceBy(2000);
  EXPECT_EQ(count(statuses, VideoStatus::Ended), 1);
  EXPECT_EQ(stream->time(), end);
}

TEST_F(VideoStreamTest, PauseHoldsTimePictureAndSoundAndResumeGoesOnFromThere) {
  playClip();
  sound.host.advanceBy(300);
  stream->pause();
  EXPECT_EQ(stream->state(), VideoStream::State::Paused);
  EXPECT_EQ(sound.mixer.playingCount(), 0);
  // The 500 ms spent paused must not count: the time stays at 0.3, and 200 ms after resuming it is
  // 0.5, not 1.0.
  sound.host.advanceBy(500);
  EXPECT_NEAR(stream->time(), 0.3, 1e-9);
  EXPECT_NEAR(stream->frameTime(), pictureAt(0.3), 1e-6);

  stream->resume();
  EXPECT_EQ(sound.mixer.playingCount(), 1);
  sound.host.advanceBy(200);
  EXPECT_NEAR(stream->time(), 0.5, 1e-9);
  EXPECT_NEAR(stream->frameTime(), pictureAt(0.5), 1e-6);
  EXPECT_EQ(statuses, (std::vector<VideoStatus>{VideoStatus::Started, VideoStatus::Paused,
                                                VideoStatus::Resumed}));
}

// A stream held still lets go of its decoder and takes it up again when it goes on: every
// picture after the pause shows in turn, none again and none missed, and a seek from there
// lands where asked.
TEST_F(VideoStreamTest, AfterALongPauseEveryPictureShowsInTurn) {
  playClip();
  sound.host.advanceBy(300);
  stream->pause();
  sound.host.advanceBy(5000);
  stream->resume();
  std::vector<double> shown;
  for (int step = 1; step <= 8; ++step) {
    // One picture's length a step. Starting at 0.3 s, which is 7.2 pictures in, the steps look at
    // 8.2, 9.2 and so on to 15.2, well away from the changes, so a picture shown twice or skipped
    // puts the list out of line.
    sound.host.advanceBy(1000 * kFrameSeconds);
    shown.push_back(stream->frameTime());
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_NEAR(shown[i], pictureAt(0.3 + static_cast<double>(i + 1) * kFrameSeconds), 1e-6)
        << "picture " << i;

  stream->pause();
  sound.host.advanceBy(5000);
  // Seeks backwards while held, from about 0.63 s to picture 2. Playing on for 500 ms must then
  // reach 0.6 s, picture 14, counted from the place sought and not from the place paused.
  stream->seek(0.1);
  sound.host.settle();
  EXPECT_NEAR(stream->frameTime(), pictureAt(0.1), 1e-6);
  stream->resume();
  sound.host.advanceBy(500);
  EXPECT_NEAR(stream->frameTime(), pictureAt(0.6), 1e-6);
}

// The two values differ only for a target outside the clip, which lands on the nearer end: -1 on 0
// and 5 on 1.
struct SeekCase {
  double target;
  double landsAt;
};

class VideoSeek : public PlayingStream, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(VideoSeek, SeekLandsOnThePictureAtTheTimeAsked) {
  playClip();
  // From 0.75 s there is room to seek both ways.
  sound.host.advanceBy(750);
  stream->seek(GetParam().target);
  // Carries out the seek without moving the clock, so a stream that is still playing stands
  // exactly where it landed.
  sound.host.settle();
  EXPECT_NEAR(stream->time(), GetParam().landsAt, 1e-9);
  EXPECT_NEAR(stream->frameTime(), pictureAt(GetParam().landsAt), 1e-6);
  EXPECT_EQ(count(statuses, VideoStatus::SeekDone), 1);
}

std::string seekName(const ::testing::TestParamInfo<SeekCase>& info) {
  // Taken by position, so the names must stay in the order of the cases given to the suite below,
  // and a new case needs its name at the same place.
  static const char* const names[] = {"Forwards",           "Backwards",          "ToTheStart",
                                      "OntoAPicturesStart", "OntoTheLastPicture", "BeforeTheStart",
                                      "PastTheEnd"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(VideoSeekTargets, VideoSeek,
                         ::testing::Values(SeekCase{0.9, 0.9}, SeekCase{0.25, 0.25}, SeekCase{0, 0},
                                           SeekCase{0.5, 0.5},
                                           SeekCase{23 * kFrameSeconds, 23 * kFrameSeconds},
                                           SeekCase{-1, 0}, SeekCase{5, 1}),
                         seekName);

TEST_F(VideoStreamTest, PlaysOnFromWhereItSought) {
  playClip();
  sound.host.advanceBy(750);
  stream->seek(0.25);
  sound.host.advanceBy(100);
  EXPECT_NEAR(stream->time(), 0.35, 1e-9);
  EXPECT_NEAR(stream->frameTime(), pictureAt(0.35), 1e-6);
  // One sound, not two: the sound from before the seek must not go on beside the new one.
  EXPECT_EQ(sound.mixer.playingCount(), 1);
}

TEST_F(VideoStreamTest, SeekWhilePausedShowsThatPictureAndStaysPaused) {
  playClip();
  stream->pause();
  stream->seek(0.6);
  // Time passes after the seek to show that seeking does not set a paused stream going.
  sound.host.advanceBy(300);
  EXPECT_EQ(stream->state(), VideoStream::State::Paused);
  EXPECT_NEAR(stream->time(), 0.6, 1e-9);
  EXPECT_NEAR(stream->frameTime(), pictureAt(0.6), 1e-6);
}

TEST_F(VideoStreamTest, SeekAfterTheEndPausesThereAndResumePlaysToASecondEnd) {
  playClip();
  sound.host.advanceBy(1100);
  // The clip ended at about 1 s, so this seek starts from the ended state. It leaves the stream
  // paused at 0.5 s, and the 600 ms after resuming outlast the half second left and bring a second
  // end notice.
  stream->seek(0.5);
  sound.host.settle();
  EXPECT_EQ(stream->state(), VideoStream::State::Paused);
  EXPECT_NEAR(stream->frameTime(), 0.5, 1e-6);

  stream->resume();
  sound.host.advanceBy(600);
  EXPECT_EQ(count(statuses, VideoStatus::Ended), 2);
}

TEST_F(VideoStreamTest, PlayingAgainStartsFromTheBeginning) {
  playClip();
  sound.host.advanceBy(500);
  // Plays again halfway through without closing first: the stream goes back to 0, sends a second
  // start notice and leaves a single sound playing.
  playClip();
  EXPECT_EQ(stream->time(), 0);
  EXPECT_EQ(stream->frameTime(), 0);
  EXPECT_EQ(count(statuses, VideoStatus::Started), 2);
  EXPECT_EQ(sound.mixer.playingCount(), 1);
}

TEST_F(VideoStreamTest, CloseLetsGoOfPictureAndSound) {
  playClip();
  int frameNotices = 0;
  // Added only after the clip has opened, so the notice counted is the one close() sends. It is
  // checked with no host turn between, so it must come before close() returns.
  stream->addEventListener(VideoStream::FRAME, Listener::function([&](Event&) { ++frameNotices; }));
  stream->close();
  EXPECT_EQ(frameNotices, 1);
  EXPECT_EQ(stream->state(), VideoStream::State::Idle);
  EXPECT_EQ(stream->currentFrame(), nullptr);
  EXPECT_EQ(sound.mixer.playingCount(), 0);
  // Long past the clip's end: a closed stream must not go on to report one.
  sound.host.advanceBy(2000);
  EXPECT_EQ(count(statuses, VideoStatus::Ended), 0);
}

TEST_F(VideoStreamTest, VolumeIsClampedAndKeptAcrossPlays) {
  stream->setVolume(2);
  EXPECT_EQ(stream->volume(), 1);
  stream->setVolume(0.3);
  playClip();
  EXPECT_DOUBLE_EQ(stream->volume(), 0.3);
}

// A file that must not play, and what its message must say.
struct UnplayableCase {
  const char* address;
  // Looked for as a part of the logged text, so the rest of the message may change freely.
  const char* reason;
};

class VideoUnplayable : public PlayingStream,
                        public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(VideoUnplayable, LogsAMessageNamingTheFileAndTheFaultAndSendsNoNotice) {
  const std::string address = GetParam().address;
  ::testing::internal::CaptureStderr();
  stream->play(address);
  // Twice the length of the clip, so a file that was wrongly opened would have had time to send
  // its notices. The capture spans this wait because the message may come in a later turn than
  // play().
  sound.host.advanceBy(2000);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(address), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().reason), std::string::npos) << log;
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(metadataNotices, 0);
  EXPECT_EQ(stream->state(), VideoStream::State::Idle);
  EXPECT_EQ(stream->currentFrame(), nullptr);
  EXPECT_EQ(sound.mixer.playingCount(), 0);
}

// The playlist and the list of files name the clip, which plays: only refusing the container
// keeps them from being followed.
INSTANTIATE_TEST_SUITE_P(
    VideoFiles, VideoUnplayable,
    ::testing::Values(UnplayableCase{"missing.mp4", "no such file"},
                      UnplayableCase{"../../outside.mp4", "refused"},
                      UnplayableCase{"text.mp4", "not an mp4 or QuickTime file"},
                      UnplayableCase{"playlist.mp4", "not an mp4 or QuickTime file"},
                      UnplayableCase{"concat.mp4", "not an mp4 or QuickTime file"},
                      UnplayableCase{"matroska.mp4", "not an mp4 or QuickTime file"},
                      UnplayableCase{"huge.mp4",
                                     "its pictures are 8192 x 8192; a video may be at "
                                     "most 2048 x 2048"}));

}  // namespace
}  // namespace platform
