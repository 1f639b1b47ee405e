/*
 * Loads fixture files through a headless host and checks what the sound and its load callback
 * report. Each test asks for a load, lets the host settle so that the pending work runs, and only
 * then looks at the answer. The cases cover the decoded length, conversion to the mixer's format,
 * files that cannot be loaded, and a sound that fails a second load or is destroyed too early.
 */
#include "platform/audio/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/tests/SilentSoundHost.h"

namespace platform {
namespace {

// Records how often a load answered and with what error. The callback keeps a pointer to this
// object, so it must outlive any load still pending.
struct LoadAnswer {
  int answers = 0;
  std::optional<std::string> error;

  Sound::LoadDone callback() {
    return Sound::LoadDone::function([this](const std::optional<std::string>& e) {
      ++answers;
      error = e;
    });
  }
};

class SoundLoad : public ::testing::Test {
 protected:
  SilentSoundHost sound{TIRAVO_AUDIO_FIXTURES};
};

TEST_F(SoundLoad, AnswersInALaterTurnWithTheDecodedSound) {
  Sound tone;
  LoadAnswer answer;
  tone.load("sine.wav", answer.callback());
  // Nothing may answer inside the call to load(): until the host settles, the sound has no length
  // and play() gives null.
  EXPECT_EQ(answer.answers, 0);
  EXPECT_EQ(tone.length(), 0);
  EXPECT_EQ(tone.play(), nullptr);

  sound.host.settle();
  ASSERT_EQ(answer.answers, 1);
  EXPECT_FALSE(answer.error);
  EXPECT_TRUE(tone.isLoaded());
  EXPECT_DOUBLE_EQ(tone.length(), 500);
  EXPECT_EQ(tone.data()->format, sound.mixer.format());
}

TEST_F(SoundLoad, Mp3LengthMatchesTheLengthItWasEncodedFrom) {
  Sound tone;
  LoadAnswer answer;
  tone.load("sine.mp3", answer.callback());
  sound.host.settle();
  ASSERT_EQ(answer.answers, 1);
  // The streamed message is evaluated only when the assertion fails, which is the case where the
  // error holds a string.
  ASSERT_FALSE(answer.error) << *answer.error;
  EXPECT_NEAR(tone.length(), 500, 3);
}

struct FormatCase {
  const char* file;
  AudioFormat mixer;
};

std::string formatName(const ::testing::TestParamInfo<FormatCase>& info) {
  std::string name = info.param.file;
  // Test names cannot hold dots or dashes, so "sine-22k-stereo.wav" at 44100 and 2 channels
  // becomes "sine22kstereowavTo44100x2". Rate and channels keep names distinct where a file
  // appears twice.
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name + "To" + std::to_string(info.param.mixer.rate) + "x" +
         std::to_string(info.param.mixer.channels);
}

class SoundConversion : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SoundConversion, DecodesIntoTheMixersRateAndLayoutKeepingItsLength) {
  // Built in the test body, unlike in the fixtures, because the mixer's format comes from the
  // parameter.
  SilentSoundHost sound(TIRAVO_AUDIO_FIXTURES, GetParam().mixer);
  Sound tone;
  LoadAnswer answer;
  tone.load(GetParam().file, answer.callback());
  sound.host.settle();
  ASSERT_FALSE(answer.error) << *answer.error;
  EXPECT_EQ(tone.data()->format, GetParam().mixer);
  // Length is in milliseconds, so it stays near 500 whatever the rate; samples copied without
  // resampling would change it.
  EXPECT_NEAR(tone.length(), 500, 2);
}

INSTANTIATE_TEST_SUITE_P(SoundFormats, SoundConversion,
                         ::testing::Values(FormatCase{"sine.wav", {48000, 2}},
                                           FormatCase{"sine.wav", {22050, 1}},
                                           FormatCase{"sine-22k-stereo.wav", {44100, 2}},
                                           FormatCase{"sine-22k-stereo.wav", {44100, 1}},
                                           FormatCase{"sine.mp3", {48000, 2}}),
                         formatName);

class SoundLoadFailure : public ::testing::TestWithParam<const char*> {
 protected:
  SilentSoundHost sound{TIRAVO_AUDIO_FIXTURES};
};

TEST_P(SoundLoadFailure, AnswersWithAMessageNamingTheFileAndPlaysNothing) {
  const std::string address = GetParam();
  Sound tone;
  LoadAnswer answer;
  tone.load(address, answer.callback());
  EXPECT_EQ(answer.answers, 0);
  sound.host.settle();

  ASSERT_EQ(answer.answers, 1);
  ASSERT_TRUE(answer.error);
  // The message must hold the address just as the caller gave it, even for the path that leaves
  // the root.
  EXPECT_NE(answer.error->find(address), std::string::npos) << *answer.error;
  EXPECT_FALSE(tone.isLoaded());
  EXPECT_EQ(tone.length(), 0);
  EXPECT_EQ(tone.play(), nullptr);
  EXPECT_EQ(sound.mixer.playingCount(), 0);
}

// Missing, refused, empty, not a sound, and a sound with no samples.
std::string failureName(const ::testing::TestParamInfo<const char*>& info) {
  // Looked up by the parameter's index, so these names must keep the order and number of the
  // values in the instantiation below.
  static const char* const names[] = {"Missing", "OutsideTheRoot", "Empty", "NotASound",
                                      "NoSamples"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, SoundLoadFailure,
                         ::testing::Values("missing.mp3", "../../outside.mp3", "empty.mp3",
                                           "text.mp3", "silence.wav"),
                         failureName);

TEST_F(SoundLoad, FailedLoadKeepsTheSoundItHad) {
  Sound tone;
  LoadAnswer answer;
  tone.load("sine.wav", answer.callback());
  tone.load("missing.mp3", answer.callback());
  sound.host.settle();
  // Both loads answer, the second with a failure, and the 500 ms sound from the first is still in
  // place.
  EXPECT_EQ(answer.answers, 2);
  EXPECT_DOUBLE_EQ(tone.length(), 500);
}

TEST_F(SoundLoad, SoundDestroyedBeforeItsFileArrivesNeverAnswers) {
  LoadAnswer answer;
  auto tone = std::make_unique<Sound>();
  tone->load("sine.wav", answer.callback());
  // Destroyed before the host settles, while the load is still unanswered; the answer count must
  // then stay at zero.
  tone.reset();
  sound.host.settle();
  EXPECT_EQ(answer.answers, 0);
}

}  // namespace
}  // namespace platform
