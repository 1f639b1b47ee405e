#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/SoundData.h"
#include "platform/audio/SoundDecoder.h"
#include "tools/ContentSource.h"
#include "tools/RequestValidator.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

const fs::path kInstall = TIRAVO_INSTALL_TREE;
const fs::path kSounds = kInstall / "assets" / "sounds";

// The global sounds the course and its games ask for by name.
const char* const kGlobalSounds[] = {
    "correct.mp3",
    "wrong.mp3",
    "shortCorrect.mp3",
    "shortWrong.mp3",
    "successAnimation.mp3",
    "cheer.mp3",
    "balloonsWrong.mp3",
    "balloonsCorrect.mp3",
    "letterBubblesWrong.mp3",
    "letterBubblesCorrect.mp3",
    "puzzleMatchWrong.mp3",
    "audioPelmanismWrong.mp3",
    "musicFrogLakeGame.mp3",
    "musicMazeGame.mp3",
    "musicPuzzleGame.mp3",
    "musicBalloonsGame.mp3",
    "musicBubblesGame.mp3",
    "musicToyBox.mp3",
    "musicPelmanism.mp3",
};

// What a phonics teacher says for each letter: the short vowel, the consonant held where it
// can be (f, l, m) and with the least vowel after it where it cannot.
const std::map<std::string, std::string> kLetterPhones = {
    {"a", "ae"},    {"b", "b ax"},  {"c", "k ax"},  {"d", "d ax"}, {"e", "eh"},
    {"f", "f f f"}, {"g", "g ax"},  {"h", "hh ax"}, {"i", "ih"},   {"j", "jh ax"},
    {"k", "k ax"},  {"l", "l l l"}, {"m", "m m m"},
};

// The course's words as an American English dictionary gives them.
const std::map<std::string, std::string> kWordPhones = {
    {"acrobat", "ae k r ax b ae t"},
    {"alligator", "ae l ax g ey t er"},
    {"ant", "ae n t"},
    {"apple", "ae p ax l"},
    {"ball", "b ao l"},
    {"bear", "b eh r"},
    {"bed", "b eh d"},
    {"bee", "b iy"},
    {"car", "k aa r"},
    {"carrot", "k ae r ax t"},
    {"cat", "k ae t"},
    {"clock", "k l aa k"},
    {"dog", "d ao g"},
    {"doll", "d aa l"},
    {"dragon", "d r ae g ax n"},
    {"drum", "d r ah m"},
    {"egg", "eh g"},
    {"elbow", "eh l b ow"},
    {"elephant", "eh l ax f ax n t"},
    {"elf", "eh l f"},
    {"fish", "f ih sh"},
    {"fork", "f ao r k"},
    {"fox", "f aa k s"},
    {"frog", "f r aa g"},
    {"garden", "g aa r d ax n"},
    {"glass", "g l ae s"},
    {"goat", "g ow t"},
    {"gorilla", "g er ih l ax"},
    {"hat", "hh ae t"},
    {"hen", "hh eh n"},
    {"hippo", "hh ih p ow"},
    {"horse", "hh ao r s"},
    {"igloo", "ih g l uw"},
    {"iguana", "ih g w aa n ax"},
    {"ink", "ih ng k"},
    {"insect", "ih n s eh k t"},
    {"jacket", "jh ae k ax t"},
    {"jam", "jh ae m"},
    {"jelly", "jh eh l iy"},
    {"juice", "jh uw s"},
    {"kangaroo", "k ae ng g er uw"},
    {"kite", "k ay t"},
    {"kitten", "k ih t ax n"},
    {"koala", "k ow aa l ax"},
    {"lamp", "l ae m p"},
    {"lemon", "l eh m ax n"},
    {"lion", "l ay ax n"},
    {"lollipop", "l aa l iy p aa p"},
    {"milk", "m ih l k"},
    {"monkey", "m ah ng k iy"},
    {"moon", "m uw n"},
    {"mouse", "m aw s"},
};

// The spoken global sounds.
const std::map<std::string, std::string> kGlobalPhones = {
    {"correct.mp3", "w eh l d ah n"},   // "Well done!"
    {"wrong.mp3", "t r ay ax g eh n"},  // "Try again."
    {"shortCorrect.mp3", "y eh s"},     // "Yes!"
    {"shortWrong.mp3", "uw p s"},       // "Oops!"
    {"cheer.mp3", "hh uh r ey"},        // "Hooray!"
};

// What a movie's own sound file must say, by its name: "a.mp3" the letter's sound, "ant.mp3"
// the word, "aAnt.mp3" the letter's sound and then the word.
std::string expectedPhones(const std::string& file) {
  if (auto global = kGlobalPhones.find(file); global != kGlobalPhones.end())
    return global->second;
  const std::string stem = fs::path(file).stem().string();
  std::smatch parts;
  if (std::regex_match(stem, parts, std::regex("([a-z])([A-Z][a-z]+)"))) {
    std::string word = parts[2];
    word[0] = static_cast<char>(std::tolower(word[0]));
    return kLetterPhones.at(parts[1]) + " " + kWordPhones.at(word);
  }
  if (auto letter = kLetterPhones.find(stem); letter != kLetterPhones.end())
    return letter->second;
  return kWordPhones.at(stem);
}

// "<file below the sound folder>\t<phones>" for every spoken file, as the voice said it.
std::map<std::string, std::string> spokenPhones() {
  std::map<std::string, std::string> phones;
  std::ifstream in(TIRAVO_SPOKEN_LIST);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos)
      phones[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return phones;
}

// The movie's own sounds that the content movies name, below the sound folder.
std::set<std::string> movieSounds() {
  std::set<std::string> sounds;
  for (const auto& folder : ContentSource::open(TIRAVO_CONTENT_FOLDER)->movieFolders()) {
    const auto movie = (kInstall / "externalSWF" / folder / "root.movie").string();
    for (const auto& sound : RequestValidator::validateFile(movie).sounds)
      sounds.insert((folder / sound).generic_string());
  }
  return sounds;
}

TEST(SoundsTest, EverySpokenSoundSaysWhatItsNameSays) {
  const auto spoken = spokenPhones();
  const auto movies = movieSounds();
  ASSERT_FALSE(movies.empty());
  for (const auto& sound : movies)
    EXPECT_TRUE(spoken.contains(sound)) << sound << " is not spoken by the voice";
  for (const auto& [global, phones] : kGlobalPhones)
    EXPECT_TRUE(spoken.contains(global)) << global;
  for (const auto& [file, phones] : spoken) {
    SCOPED_TRACE(file);
    EXPECT_EQ(phones, expectedPhones(fs::path(file).filename().string()));
  }
}

std::shared_ptr<const platform::SoundData> decode(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto decoded = platform::SoundDecoder::decode(bytes, file.string(), {});
  if (!decoded) {
    ADD_FAILURE() << decoded.error();
    return nullptr;
  }
  return *decoded;
}

// Silence at the start and at the end, in ms: the samples below -50 dBFS.
std::pair<double, double> silentEnds(const platform::SoundData& sound) {
  const auto loud = [](std::int16_t sample) { return std::abs(sample) > 103; };
  const auto& samples = sound.samples;
  const auto first = std::find_if(samples.begin(), samples.end(), loud) - samples.begin();
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud) - samples.rbegin();
  const auto channels = sound.format.channels;
  return {sound.format.msForFrames(first / channels), sound.format.msForFrames(last / channels)};
}

struct Loudness {
  double lufs;      // integrated, or for a sound under 0.4 s its loudest 0.4 s
  double truePeak;  // dBTP
};

// The EBU R128 loudness of a file, as the ffmpeg command line measures it.
Loudness loudnessOf(const fs::path& file, double lengthMs) {
  const bool isShort = lengthMs < 400;
  // In single quotes for the shell, the quotes of the name closed and escaped.
  std::string quoted = "'";
  for (char c : file.string())
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string command = "ffmpeg -hide_banner -nostdin -nostats -i " + quoted + " -af '" +
                              (isShort ? "apad=pad_dur=0.4," : "") +
                              "ebur128=peak=true' -f null - 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string log;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
    log += buffer;
  Loudness result{-99, 0};
  std::smatch match;
  if (isShort) {
    const std::regex momentary(R"( M: *(-?[0-9.]+))");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), momentary);
         it != std::sregex_iterator(); ++it)
      result.lufs = std::max(result.lufs, std::stod((*it)[1]));
  } else if (std::regex_search(log, match, std::regex(R"(\n +I: +(-?[0-9.]+) LUFS)"))) {
    result.lufs = std::stod(match[1]);
  }
  if (std::regex_search(log, match, std::regex(R"(Peak: +(-?[0-9.]+|-inf) dBFS)")))
    result.truePeak = std::stod(match[1]);
  return result;
}

constexpr double kSpeechLufs = -16;
constexpr double kMusicUnderSpeech = 12;

// Every sound that a content movie's props name, and every global sound, lies where the sound
// manager reads it and decodes. Speech, cheers and feedback come within 1 LU of the speech
// level with at most 50 ms of silence at each end and true peaks at most -1 dBTP; the music
// sits 12 LU under the speech.
TEST(SoundsTest, EverySoundTheCourseNamesDecodesTightAndAtItsLevel) {
  std::vector<fs::path> files;
  for (const auto& sound : movieSounds())
    files.push_back(kSounds / sound);
  for (const char* global : kGlobalSounds)
    files.push_back(kSounds / global);
  // Files of the same bytes are measured once.
  std::set<std::string> measured;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(fs::exists(file));
    std::ifstream in(file, std::ios::binary);
    if (!measured.insert(std::string{std::istreambuf_iterator<char>(in), {}}).second)
      continue;
    const auto sound = decode(file);
    ASSERT_TRUE(sound);
    const bool isMusic = file.filename().string().starts_with("music");
    const auto loudness = loudnessOf(file, sound->lengthMs());
    EXPECT_LE(loudness.truePeak, -1.0);
    EXPECT_LT(*std::max_element(sound->samples.begin(), sound->samples.end()), 32767);
    EXPECT_GT(*std::min_element(sound->samples.begin(), sound->samples.end()), -32768);
    if (isMusic) {
      EXPECT_NEAR(loudness.lufs, kSpeechLufs - kMusicUnderSpeech, 1.0);
    } else {
      EXPECT_NEAR(loudness.lufs, kSpeechLufs, 1.0);
      const auto [head, tail] = silentEnds(*sound);
      EXPECT_LE(head, 50);
      EXPECT_LE(tail, 50);
    }
  }
  EXPECT_LT(decode(kSounds / "successAnimation.mp3")->lengthMs(), 1500)
      << "the success animation stops its sound after 1.5 s";
}

// A music's last samples run into its first ones as smoothly as its samples run on anywhere
// else, so its repetitions meet without a click: across the seam the wave bends at most twice
// as sharply as it does at all but the sharpest thousandth of its samples (the encoder's noise
// at the two ends is of that order; a cut through ringing notes bends it five to ten times as
// sharply).
TEST(SoundsTest, EachMusicEndsWhereItBegins) {
  for (const char* global : kGlobalSounds) {
    if (!std::string_view(global).starts_with("music"))
      continue;
    SCOPED_TRACE(global);
    const auto sound = decode(kSounds / global);
    ASSERT_TRUE(sound);
    const auto channels = static_cast<std::size_t>(sound->format.channels);
    const auto frames = static_cast<std::size_t>(sound->frames());
    for (std::size_t channel = 0; channel < channels; ++channel) {
      SCOPED_TRACE(channel);
      // The channel's samples as the loop plays them, wrapping from the end to the start.
      const auto at = [&](std::size_t frame) {
        return static_cast<int>(sound->samples[(frame % frames) * channels + channel]);
      };
      const auto bend = [&](std::size_t frame) {
        return std::abs(at(frame + 2) - 2 * at(frame + 1) + at(frame));
      };
      std::vector<int> bends;
      for (std::size_t frame = 0; frame + 2 < frames; ++frame)
        bends.push_back(bend(frame));
      std::nth_element(bends.begin(), bends.begin() + bends.size() * 999 / 1000, bends.end());
      const int sharpest = 2 * bends[bends.size() * 999 / 1000];
      EXPECT_LE(bend(frames - 2), sharpest);
      EXPECT_LE(bend(frames - 1), sharpest);
    }
  }
}

}  // namespace
}  // namespace tools
