#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

// A fresh folder for each test: `root_` is the course root, and its siblings below `scratch_`
// stand for the rest of the machine that the course must never reach.
class CourseFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder right in the temporary folder, so removing it removes all the test made: the
    // names of parameterised tests hold slashes, which would make folders of their own.
    std::string name = "tiravo-files-" + std::to_string(::getpid()) + "-" +
                       test->test_suite_name() + "-" + test->name();
    std::ranges::replace(name, '/', '-');
    // Canonical, as the course root holds its folder, so paths compare equal.
    scratch_ = std::filesystem::canonical(std::filesystem::temp_directory_path()) / name;
    std::filesystem::remove_all(scratch_);
    root_ = scratch_ / "course";
    std::filesystem::create_directories(root_);
  }

  void TearDown() override { std::filesystem::remove_all(scratch_); }

  // Writes a file below the scratch folder, making its folders.
  void write(const std::filesystem::path& relative, std::string_view contents) {
    auto path = scratch_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(contents.data(), std::ssize(contents));
  }

  std::filesystem::path scratch_;
  std::filesystem::path root_;
};

}  // namespace platform
