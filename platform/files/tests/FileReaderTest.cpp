/*
 * Reads and probes real files through a resolver and a task queue that the tests turn by hand.
 * Because the answers wait for runTurn, a test can see that none has come right after the call and
 * that one has come after a single turn. Failures are checked by the address and the reason in
 * their message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files/AddressResolver.h"
#include "platform/files/FileReader.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/time/TaskQueue.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesReader : public CourseFolderTest {
 protected:
  void SetUp() override {
    CourseFolderTest::SetUp();
    resolver_.emplace(CourseRoot(root_));
    reader_.emplace(*resolver_, tasks_);
  }

  // Reads an address and runs the turn that answers it.
  FileResult readNow(std::string_view address) {
    std::optional<FileResult> answer;
    reader_->read(address, [&answer](FileResult result) { answer = std::move(result); });
    // ASSERT macros return without a value and cannot be used here, so a missing answer becomes a
    // failed result below.
    EXPECT_FALSE(answer.has_value()) << "answered inside read()";
    tasks_.runTurn();
    EXPECT_TRUE(answer.has_value()) << "no answer after a turn";
    return answer.value_or(FileResult::failure("no answer"));
  }

  // An error handed to this handler fails the test. The queue and the resolver are declared before
  // the reader, so they are destroyed after it, as its references need.
  TaskQueue tasks_{[](std::exception_ptr error) { ADD_FAILURE() << describeException(error); }};
  std::optional<AddressResolver> resolver_;
  std::optional<FileReader> reader_;
};

TEST_F(FilesReader, ReadAnswersInALaterTurnWithEveryByte) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string contents("movie\0\xFF\n", 8);
  write("course/externalSWF/{Unit 3}/root.movie", contents);
  auto result = readNow("app:/externalSWF/%7BUnit%203%7D/root.movie");
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(std::string(result.bytes().begin(), result.bytes().end()), contents);
}

TEST_F(FilesReader, AFileLargerThanOneReadIsReadWhole) {
  // In chunks of 65,536 bytes this is four full reads and one of 37,856. The pattern below repeats
  // every 251 bytes, which does not divide the chunk size, so a lost or swapped chunk shows.
  std::string contents(300'000, '\0');
  for (std::size_t i = 0; i < contents.size(); ++i) {
    contents[i] = static_cast<char>(i * 7 % 251);
  }
  write("course/assets/videos/intro.mp4", contents);
  auto result = readNow("assets/videos/intro.mp4");
  ASSERT_TRUE(result.ok()) << result.error();
  auto bytes = result.takeBytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), contents);
}

TEST_F(FilesReader, AFailedReadNamesTheAddressAndTheReason) {
  write("course/assets/sounds/a.mp3", "mp3");
  write("outside/secret.txt", "secret");
  struct Case {
    std::string address;
    std::string reason;
  };
  // The first two reasons come from opening the file, the third from the resolver.
  const std::vector<Case> cases = {
      {"assets/sounds/missing.mp3", "no such file"},
      {"assets/sounds", "folder"},
      {"../outside/secret.txt", "refused"},
  };
  for (const auto& c : cases) {
    auto result = readNow(c.address);
    ASSERT_FALSE(result.ok()) << c.address;
    EXPECT_NE(result.error().find("\"" + c.address + "\""), std::string::npos) << result.error();
    EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
  }
}

TEST_F(FilesReader, AFileWithoutReadPermissionFailsWithTheSystemsReason) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not stop the superuser";
  }
  write("course/locked.txt", "locked");
  // The file's kind can still be learned without permission to read it, so the failure comes from
  // the open itself.
  fs::permissions(root_ / "locked.txt", fs::perms::none);
  auto result = readNow("locked.txt");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find("Permission denied"), std::string::npos) << result.error();
}

TEST_F(FilesReader, TheAnswerComesEvenWhenTheReaderIsGoneBeforeTheTurn) {
  write("course/a.txt", "a");
  bool answered = false;
  reader_->read("a.txt", [&answered](FileResult result) { answered = result.ok(); });
  // The file was already read inside read(), and the waiting task holds the bytes and the callback
  // itself.
  reader_.reset();
  tasks_.runTurn();
  EXPECT_TRUE(answered);
}

TEST_F(FilesReader, ProbeSaysInALaterTurnWhetherAFileCanBeRead) {
  write("course/assets/sounds/a.mp3", "mp3");
  struct Case {
    std::string address;
    bool readable;
  };
  // The last address ends at the same file as the first, but leaves the root on its way and is
  // refused.
  const std::vector<Case> cases = {
      {"assets/sounds/a.mp3", true},
      {"assets/sounds/missing.mp3", false},
      {"assets/sounds", false},
      {"../course/assets/sounds/a.mp3", false},
  };
  for (const auto& c : cases) {
    std::optional<std::pair<bool, std::string>> answer;
    reader_->probe(c.address, [&answer](bool readable, std::string error) {
      answer.emplace(readable, std::move(error));
    });
    EXPECT_FALSE(answer.has_value()) << "answered inside probe()";
    tasks_.runTurn();
    ASSERT_TRUE(answer.has_value()) << c.address;
    EXPECT_EQ(answer->first, c.readable) << c.address;
    EXPECT_EQ(answer->second.empty(), c.readable) << answer->second;
    if (!c.readable) {
      EXPECT_NE(answer->second.find(c.address), std::string::npos) << answer->second;
    }
  }
}

}  // namespace
}  // namespace platform
