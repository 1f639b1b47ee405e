/*
 * Checks the queue of asset requests: a video is answered with a path, while sounds and images are
 * read from files first. The tests put files in place where they need them, queue requests and
 * compare the noted answers, in order, with an expected list. Reads finish when the host settles,
 * so a check made before that sees only what was answered at once.
 */
#include "vellin/utils/AssetsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/PixelBlock.h"
#include "vellin/tests/SoundTestSupport.h"

namespace vellin {
namespace {

using toolkit::AssetType;

// Collects one text for each answer, so a single comparison of vectors checks the content, the
// order and the absence of surplus answers.
class AssetsManagerTest : public testing::SoundFixture {
 protected:
  // A request whose answer is noted: a sound by its length, an image by its size, a path as
  // it is.
  AssetRequest request(const std::string& name, const AssetType& type, bool isGlobal = true) {
    // The callback copies the name but reaches the fixture through `this`, so the answer has to
    // come while the test object lives.
    return AssetRequest(name, type, AssetRequest::Callback::function([this, name](const Asset& a) {
                          answers.push_back(describe(name, a));
                        }),
                        isGlobal);
  }

  // The type held in the variant decides the text. A sound's length is cut to whole milliseconds,
  // and the last std::get throws if something other than a string is left.
  static std::string describe(const std::string& name, const Asset& asset) {
    if (const auto* sound = std::get_if<std::shared_ptr<platform::Sound>>(&asset))
      return name + " " + std::to_string(static_cast<int>((*sound)->length())) + " ms";
    if (const auto* image = std::get_if<std::shared_ptr<platform::PixelBlock>>(&asset))
      return name + " " + std::to_string((*image)->width()) + "x" +
             std::to_string((*image)->height());
    return std::get<std::string>(asset);
  }

  std::vector<std::string> answers;
};

TEST_F(AssetsManagerTest, VideoPathsAreFormedFromTheMovieShownAndAnsweredAtOnce) {
  struct Case {
    const char* movie;
    const char* name;
    bool isGlobal;
    const char* path;
  };
  // A local path takes the movie's address without its first folder and its file name:
  // "externalSWF/{Unit 3}/Activity 3/root.movie" leaves "{Unit 3}/Activity 3". A global path
  // ignores the movie, and percent escapes stay as they are.
  const Case cases[] = {
      {kActivity, "intro.mp4", true, "assets/videos/intro.mp4"},
      {kActivity, "clip.mp4", false, "assets/videos/{Unit 3}/Activity 3/clip.mp4"},
      {"externalSWF/{Let's Write}/Letter 12/root.movie", "clip.mp4", false,
       "assets/videos/{Let's Write}/Letter 12/clip.mp4"},
      {"externalSWF/%7BUnit%203%7D/Activity%203/root.movie", "clip.mp4", false,
       "assets/videos/%7BUnit%203%7D/Activity%203/clip.mp4"},
      // The home movie has no folders below the content folder: two slashes in a row.
      {kHome, "clip.mp4", false, "assets/videos//clip.mp4"},
      {kHome, "intro.mp4", true, "assets/videos/intro.mp4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.movie) + " " + c.name);
    showMovie(c.movie);
    answers.clear();
    AssetsManager::assetRequest(request(c.name, AssetType::SVIDEO, c.isGlobal));
    // Nothing settles the host between request and check, so the path must be there when the call
    // returns.
    EXPECT_EQ(answers, std::vector<std::string>{c.path});
  }
}

TEST_F(AssetsManagerTest, AssetRootIsTheRootPartOfAMovieRunningByItself) {
  // The root is given with its closing slash and the manager adds none: the expected path has just
  // one before "assets".
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, root().string() + "/");
  writeSound("assets/sounds/correct.mp3", 150);
  AssetsManager::assetRequest(request("intro.mp4", AssetType::SVIDEO));
  AssetsManager::assetRequest(request("correct.mp3", AssetType::SOUND));
  host().settle();
  EXPECT_EQ(answers, (std::vector<std::string>{root().string() + "/assets/videos/intro.mp4",
                                               "correct.mp3 150 ms"}));
}

TEST_F(AssetsManagerTest, ServesOneRequestAtATimeInTheOrderOfArrival) {
  writeSound("assets/sounds/a.mp3", 100);
  writeSound("assets/sounds/b.mp3", 200);
  AssetsManager::assetRequest(AssetRequest(
      "a.mp3", AssetType::SOUND, AssetRequest::Callback::function([this](const Asset& a) {
        answers.push_back(describe("a.mp3", a));
        // Made inside an answer: it waits behind the requests queued already.
        AssetsManager::assetRequest(request("second.mp4", AssetType::SVIDEO));
      }),
      true));
  AssetsManager::assetRequest(request("b.mp3", AssetType::SOUND));
  AssetsManager::assetRequest(request("first.mp4", AssetType::SVIDEO));
  EXPECT_TRUE(answers.empty()) << "the video waits behind the sounds being read";

  host().settle();
  // When a.mp3 is answered, b.mp3 and first.mp4 are already waiting, so second.mp4 joins as the
  // third in line.
  EXPECT_EQ(answers,
            (std::vector<std::string>{"a.mp3 100 ms", "b.mp3 200 ms", "assets/videos/first.mp4",
                                      "assets/videos/second.mp4"}));
}

TEST_F(AssetsManagerTest, LocalRequestTakesTheFoldersOfTheMovieShownWhenItIsServed) {
  writeSound("assets/sounds/a.mp3", 100);
  AssetsManager::assetRequest(request("a.mp3", AssetType::SOUND));
  AssetsManager::assetRequest(request("clip.mp4", AssetType::SVIDEO, false));
  // The movie changes while a.mp3 is still being read. clip.mp4 was requested under {Unit 3} but
  // is served under {Unit 5}, so its folder is looked up at the time of service.
  showMovie("externalSWF/{Unit 5}/Activity 1/root.movie");
  host().settle();
  EXPECT_EQ(answers, (std::vector<std::string>{"a.mp3 100 ms",
                                               "assets/videos/{Unit 5}/Activity 1/clip.mp4"}));
}

TEST_F(AssetsManagerTest, FilesThatCannotBeReadAreNeverAnsweredAndTheQueueGoesOn) {
  // This file exists and fails by its content, unlike the missing ones.
  write("assets/sounds/text.mp3", "not a sound\n");
  writeSound("assets/sounds/b.mp3", 200);
  AssetsManager::assetRequest(request("missing.mp3", AssetType::SOUND));
  AssetsManager::assetRequest(request("", AssetType::SOUND));
  AssetsManager::assetRequest(request("text.mp3", AssetType::SOUND));
  AssetsManager::assetRequest(request("missing.png", AssetType::IMAGE));
  AssetsManager::assetRequest(request("b.mp3", AssetType::SOUND));
  AssetsManager::assetRequest(request("intro.mp4", AssetType::SVIDEO));
  host().settle();
  // Six requests give two answers. The four that fail come first, so one that kept its place in
  // the queue would leave this list empty.
  EXPECT_EQ(answers, (std::vector<std::string>{"b.mp3 200 ms", "assets/videos/intro.mp4"}));
}

TEST_F(AssetsManagerTest, ImagesAreReadFromTheImagesFolderOfTheMovie) {
  const auto folder = root() / "assets/images/{Unit 3}/Activity 3";
  std::filesystem::create_directories(folder);
  // Unequal sides, so that a swap of width and height would show in "3x2".
  ASSERT_TRUE(platform::PixelBlock(3, 2).writePng((folder / "picture.png").string()));
  AssetsManager::assetRequest(request("picture.png", AssetType::IMAGE, false));
  EXPECT_TRUE(answers.empty());
  host().settle();
  EXPECT_EQ(answers, std::vector<std::string>{"picture.png 3x2"});
}

}  // namespace
}  // namespace vellin
