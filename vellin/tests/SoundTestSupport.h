#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/audio/Mixer.h"
#include "platform/host/HeadlessHost.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/interfaces/IAudioPlayer.h"
#include "vellin/tests/EngineTestSheet.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"

namespace vellin::testing {

// The page-audio player as the sound manager sees it: it stops its page sound ("page.mp3") when
// asked to, and counts the requests.
class CountingPlayer final : public IAudioPlayer {
 public:
  void activate() override {}
  void deactivate() override {}
  void destroy() override {}
  void playAudio() override {}
  void pauseAudio() override {}
  void stopAudio() override {
    ++stops;
    AudioManager::stop("page.mp3");
  }
  void setSource(const std::string&) override {}
  std::int32_t progress() const override { return 0; }

  int stops = 0;
};

// The bytes of a wav file of `ms` milliseconds of a steady level in the given rate and layout.
inline std::string wavOf(const platform::AudioFormat& format, int ms) {
  const auto frames = format.framesForMs(ms);
  const auto dataBytes = static_cast<std::uint32_t>(frames * format.channels * 2);
  std::string wav = "RIFF";
  auto put = [&wav](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(36 + dataBytes, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // integer samples
  put(static_cast<std::uint32_t>(format.channels), 2);
  put(static_cast<std::uint32_t>(format.rate), 4);
  put(static_cast<std::uint32_t>(format.rate * format.channels * 2), 4);
  put(static_cast<std::uint32_t>(format.channels * 2), 2);
  put(16, 2);
  wav += "data";
  put(dataBytes, 4);
  wav.append(dataBytes, '\x10');
  return wav;
}

// A folder of the temporary folder for one test, named after the process and the test, made
// empty when the test starts and removed with everything in it when the test ends, however it
// ends short of a crash.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix) : path_(pathFor(prefix)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  static std::filesystem::path pathFor(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "outside-a-test";
    std::replace(name.begin(), name.end(), '/', '-');
    return std::filesystem::temp_directory_path() /
           (prefix + std::to_string(::getpid()) + "-" + name);
  }

  std::filesystem::path path_;
};

// A fresh install folder per test, with sound files the test writes, and a headless host
// whose mixer plays on the virtual clock. The application sheet says the course runs installed
// ("app:") and shows the third activity of unit 3.
class SoundFixture : public ::testing::Test {
 protected:
  static constexpr const char* kActivity = "externalSWF/{Unit 3}/Activity 3/root.movie";
  static constexpr const char* kActivityFolder = "assets/sounds/{Unit 3}/Activity 3/";
  static constexpr const char* kHome = "externalSWF/root.movie";

  SoundFixture() {
    EngineTestSheet::install();
    AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, "app:");
    showMovie(kActivity);
  }

  static void showMovie(const std::string& path) {
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, path);
  }

  // A sound of `ms` milliseconds at the mixer's rate and layout, as a wav file whatever its
  // name says; its length tells which file was read.
  void writeSound(const std::string& relative, int ms) {
    write(relative, wavOf(host_.mixer().format(), ms));
  }
  void write(const std::string& relative, const std::string& contents) {
    const auto path = root() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
  }

  const std::filesystem::path& root() const { return folder_.path(); }
  platform::HeadlessHost& host() { return host_; }
  platform::Mixer& mixer() { return host_.mixer(); }

 private:
  ScratchFolder folder_{"tiravo-sound-"};
  platform::HeadlessHost host_{folder_.path()};
};

}  // namespace vellin::testing
