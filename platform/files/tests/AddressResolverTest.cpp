/*
 * Checks which addresses resolve to a path inside the root, which are refused, and that writing an
 * address and resolving it undo each other. The fixture lays out a small disk, with real files
 * outside the root for refused addresses to aim at. Percent decoding is a static function, so it
 * is tested without a folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/AddressResolver.h"
#include "platform/files/tests/CourseFolderTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A course root with a content movie and a sound, a secret file beside the root, and a
// sibling folder whose name starts with the root's name.
class AddressResolution : public CourseFolderTest {
 protected:
  void SetUp() override {
    CourseFolderTest::SetUp();
    write("course/externalSWF/{Unit 3}/Activity 3/root.movie", "{}");
    write("course/assets/sounds/a.mp3", "mp3");
    write("outside/secret.txt", "secret");
    // Its path starts with the same characters as the root's, so a plain string prefix test would
    // take it as inside.
    write("course2/x.txt", "beside");
    resolver_.emplace(CourseRoot(root_));
  }

  // Filled in SetUp, since a resolver needs the root folder, which differs for each test.
  std::optional<AddressResolver> resolver_;
};

TEST_F(AddressResolution, TheCourseFormsOfAnAddressResolveInsideTheRoot) {
  const std::string movie = "externalSWF/{Unit 3}/Activity 3/root.movie";
  const std::string sound = "assets/sounds/a.mp3";
  const std::string absolute = root_.string();
  struct Case {
    std::string address;
    std::string inside;
  };
  // Escapes count before the path is split, so "%2F" separates folders. "assets/videos" is not on
  // the disk, so its ".." has to work on the text alone.
  const std::vector<Case> cases = {
      {movie, movie},
      {"externalSWF/%7BUnit%203%7D/Activity%203/root.movie", movie},
      {"app:/externalSWF/{Unit%203}/Activity 3/root.movie", movie},
      {"app://" + sound, sound},
      {"app:///" + sound, sound},
      {"APP:/" + sound, sound},
      {"assets/sounds//a.mp3", sound},
      {"./assets/./sounds/./a.mp3", sound},
      {"assets/videos/../sounds/a.mp3", sound},
      {"assets%2Fsounds%2Fa.mp3", sound},
      {absolute + "/" + sound, sound},
      {absolute + "//assets/./sounds/a.mp3", sound},
      {"file://" + absolute + "/" + sound, sound},
      {"file://localhost" + absolute + "/" + sound, sound},
      {"assets/sounds/not yet there.mp3", "assets/sounds/not yet there.mp3"},
  };
  for (const auto& c : cases) {
    auto path = resolver_->resolve(c.address);
    ASSERT_TRUE(path) << c.address << ": " << path.error();
    EXPECT_EQ(*path, root_ / c.inside) << c.address;
  }
}

TEST_F(AddressResolution, AddressesThatLeaveTheRootAreRefusedWithAReason) {
  fs::create_directory_symlink(scratch_ / "outside", root_ / "escape");
  fs::create_symlink(scratch_ / "outside/secret.txt", root_ / "secret.txt");
  const std::string outside = (scratch_ / "outside/secret.txt").string();
  // Some of these end inside the root and are still refused: "assets/../../course/..." climbs out
  // on its way, and "otherhost" names another machine. A decoded "%00" would end the name early
  // for system calls, which would see "a.mp3". "escape/not-there.txt" shows that a link leading
  // out counts even when the file behind it is missing.
  const std::vector<std::string> addresses = {
      "../outside/secret.txt",
      "..",
      "a/../../outside/secret.txt",
      "assets/../../course/assets/sounds/a.mp3",
      "%2E%2E/outside/secret.txt",
      "..%2Foutside%2Fsecret.txt",
      "app:/../outside/secret.txt",
      outside,
      "file://" + outside,
      (scratch_ / "course2/x.txt").string(),
      root_.string() + "/../outside/secret.txt",
      "/etc/passwd",
      "file://otherhost" + root_.string() + "/assets/sounds/a.mp3",
      "file:assets/sounds/a.mp3",
      "http://example.com/a.mp3",
      "assets/sounds/a.mp3%00.txt",
      "escape/secret.txt",
      "escape/not-there.txt",
      "secret.txt",
  };
  for (const auto& address : addresses) {
    auto path = resolver_->resolve(address);
    ASSERT_FALSE(path) << address;
    EXPECT_FALSE(path.error().empty()) << address;
  }
}

TEST_F(AddressResolution, ALinkThatStaysInsideTheRootIsFollowed) {
  fs::create_directory_symlink(root_ / "assets/sounds", root_ / "sounds");
  // The path keeps the link's spelling and is not rewritten to "assets/sounds".
  EXPECT_EQ(*resolver_->resolve("sounds/a.mp3"), root_ / "sounds/a.mp3");
}

TEST_F(AddressResolution, AddressOfEscapesSpacesAndBracesInTheAppScheme) {
  EXPECT_EQ(resolver_->addressOf(root_ / "externalSWF/{Unit 3}/Activity 3/root.movie"),
            "app:/externalSWF/%7BUnit%203%7D/Activity%203/root.movie");
  EXPECT_EQ(resolver_->addressOf("assets/sounds/a.mp3"), "app:/assets/sounds/a.mp3");
  EXPECT_EQ(resolver_->addressOf(root_), "app:/");
}

TEST_F(AddressResolution, AddressOfRoundTripsThroughResolve) {
  // The fourth name holds percent signs that look like escapes; left unescaped, it would come back
  // as "AA.mp3".
  const std::vector<fs::path> insides = {
      "externalSWF/{Unit 3}/Activity 3/root.movie",
      "externalSWF/{Unit 12}/Activity 1/root.movie",
      "assets/sounds/100% done.mp3",
      "assets/sounds/%41%u0041.mp3",
      "assets/sounds/\xC3\xA9t\xC3\xA9.mp3",
  };
  for (const auto& inside : insides) {
    auto fromAbsolute = resolver_->addressOf(root_ / inside);
    EXPECT_EQ(*resolver_->resolve(fromAbsolute), root_ / inside) << fromAbsolute;
    EXPECT_EQ(resolver_->addressOf(inside), fromAbsolute);
  }
}

TEST(AddressPercentDecode, EscapesDecodeToUtf8AndMalformedOnesStayAsWritten) {
  struct Case {
    std::string text;
    std::string decoded;
  };
  // "%e9" stands for the code point U+00E9, not a raw byte, so it becomes two UTF-8 bytes. The
  // pair D83D, DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. In "%%41" the first sign stays
  // and "%41" becomes "A"; a lone surrogate half also stays, while a good escape after it is still
  // decoded.
  const std::vector<Case> cases = {
      {"%7BUnit%203%7D", "{Unit 3}"},
      {"a%20b%u0020c", "a b c"},
      {"%u0041%u007b", "A{"},
      {"%u00E9", "\xC3\xA9"},
      {"%e9", "\xC3\xA9"},
      {"%u20AC", "\xE2\x82\xAC"},
      {"%uD83D%uDE00", "\xF0\x9F\x98\x80"},
      {"%%41", "%A"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%G1", "%G1"},
      {"%u12", "%u12"},
      {"%uZZZZ", "%uZZZZ"},
      {"%U0041", "%U0041"},
      {"%uD83D", "%uD83D"},
      {"%uD83Dx", "%uD83Dx"},
      {"%uD83D%u0041", "%uD83DA"},
      {"%uDE00", "%uDE00"},
      {"\xC3\xA9", "\xC3\xA9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddressResolver::percentDecode(c.text), c.decoded) << c.text;
  }
}

}  // namespace
}  // namespace platform
