#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/Mixer.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AudioManager.h"

namespace vellin {
namespace {

// A sound file past one of the bounds a sound may have, and what its message must say.
struct RefusedCase {
  const char* name;
  platform::AudioFormat format;
  int ms;
  const char* reason;
};

std::string caseName(const ::testing::TestParamInfo<RefusedCase>& info) {
  return info.param.name;
}

// A tap on a sound whose file is past a bound: it plays nothing, the log names the file and
// the bound, and the sound asked for after it plays.
class SoundRefusal : public testing::SoundFixture {
 protected:
  SoundRefusal() { writeSound(std::string(kActivityFolder) + "next.mp3", 200); }

  void expectRefusedThenNextPlays(const std::string& reason) {
    ::testing::internal::CaptureStderr();
    AudioManager::loadSound("bad.mp3", false, true);
    AudioManager::loadSound("next.mp3", false, true);
    host().settle();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(std::string(kActivityFolder) + "bad.mp3"), std::string::npos) << log;
    EXPECT_NE(log.find(reason), std::string::npos) << log;
    EXPECT_EQ(mixer().playingCount(), 1) << "only next.mp3 plays";
    EXPECT_EQ(AudioManager::getDurationOfSound("next.mp3"), 200);
    EXPECT_EQ(AudioManager::getDurationOfSound("bad.mp3"), 0);
  }
};

class RefusedSound : public SoundRefusal, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSound, PlaysNothingNamesTheFileAndTheBoundAndTheNextSoundPlays) {
  write(std::string(kActivityFolder) + "bad.mp3", testing::wavOf(GetParam().format, GetParam().ms));
  expectRefusedThenNextPlays(GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    SoundBounds, RefusedSound,
    ::testing::Values(
        RefusedCase{"Channels256", {8000, 256}, 20, "256 channels; a sound may have 1 to 8"},
        RefusedCase{"Channels512", {8000, 512}, 20, "512 channels; a sound may have 1 to 8"},
        RefusedCase{"Channels1024", {8000, 1024}, 20, "1024 channels; a sound may have 1 to 8"},
        RefusedCase{"Channels9", {8000, 9}, 20, "9 channels; a sound may have 1 to 8"},
        RefusedCase{"Channels257", {8000, 257}, 20, "257 channels; a sound may have 1 to 8"},
        RefusedCase{"OneHertz", {1, 1}, 2000000, "rate is 1 Hz; a sound may be 8 to 192 kHz"},
        RefusedCase{
            "BelowEightKilohertz", {7999, 1}, 100, "rate is 7999 Hz; a sound may be 8 to 192 kHz"},
        RefusedCase{"Above192Kilohertz",
                    {192001, 1},
                    100,
                    "rate is 192001 Hz; a sound may be 8 to 192 kHz"},
        RefusedCase{"FifteenMinutesAndASecond",
                    {8000, 1},
                    (15 * 60 + 1) * 1000,
                    "lasts 901 seconds, more than the 15 minutes a sound may last"}),
    caseName);

// Sounds at the edges of the bounds play whole, at their length, whatever their layout.
class AcceptedSound : public SoundRefusal,
                      public ::testing::WithParamInterface<platform::AudioFormat> {};

TEST_P(AcceptedSound, PlaysAtItsLength) {
  write(std::string(kActivityFolder) + "edge.mp3", testing::wavOf(GetParam(), 300));
  AudioManager::loadSound("edge.mp3", false, true);
  host().settle();
  EXPECT_EQ(mixer().playingCount(), 1);
  EXPECT_NEAR(AudioManager::getDurationOfSound("edge.mp3"), 300, 1);
}

INSTANTIATE_TEST_SUITE_P(
    SoundBounds, AcceptedSound,
    ::testing::Values(platform::AudioFormat{8000, 1}, platform::AudioFormat{192000, 1},
                      platform::AudioFormat{22050, 3}, platform::AudioFormat{22050, 5},
                      platform::AudioFormat{22050, 6}, platform::AudioFormat{22050, 7},
                      platform::AudioFormat{48000, 8}));

// A file too large is refused before a byte of it is read: these are sparse, up to four GiB
// long.
TEST_F(SoundRefusal, AFileTooLargeIsRefusedBeforeItIsRead) {
  const auto bad = root() / kActivityFolder / "bad.mp3";
  for (const std::uintmax_t size :
       {std::uintmax_t{32} * 1024 * 1024 + 1, std::uintmax_t{4} << 30}) {
    write(std::string(kActivityFolder) + "bad.mp3", "");
    std::filesystem::resize_file(bad, size);
    expectRefusedThenNextPlays("larger than the 33554432 bytes");
    AudioManager::clear();
  }
}

}  // namespace
}  // namespace vellin
