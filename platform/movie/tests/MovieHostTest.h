#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestClasses.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/host/HeadlessHost.h"

namespace platform::testing {

// A headless host on a fresh course folder, with the test classes registered and every uncaught
// error kept in `errors_` rather than printed.
class MovieHostTest : public CourseFolderTest {
 protected:
  void SetUp() override {
    CourseFolderTest::SetUp();
    host_.emplace(root_);
    registerTestClasses(registry_);
    host_->runtime().setClasses(&registry_);
    host_->runtime().setUncaughtErrorHandler([this](std::exception_ptr error) {
      errors_.push_back(describeException(error));
      return true;
    });
  }

  std::optional<HeadlessHost> host_;
  ClassRegistry registry_;
  std::vector<std::string> errors_;
};

}  // namespace platform::testing
