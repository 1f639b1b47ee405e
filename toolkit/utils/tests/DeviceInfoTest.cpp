/*
 * Checks what DeviceInfo reports about the system, the touch input, the screen size and the device
 * identifier. Each test creates a headless host, sets its services to describe a device and then
 * asks DeviceInfo. Several change a service after the first answer, to tell values that are kept
 * from those read afresh.
 */
#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"
#include "toolkit/utils/DeviceInfo.h"

// DeviceInfo keeps what it found for the running course; each test's host starts afresh.
namespace toolkit {
namespace {

struct OsCase {
  const char* name;
  const char* description;
  const char* os;
  bool desktop;
};

// googletest finds this overload by its argument's type and prints the description when a case
// fails, instead of the struct's raw bytes.
void PrintTo(const OsCase& c, std::ostream* out) {
  *out << '"' << c.description << '"';
}

class DeviceInfoOs : public ::testing::TestWithParam<OsCase> {};

TEST_P(DeviceInfoOs, TheFirstKnownNameInTheDescriptionIsTheSystem) {
  platform::HeadlessHost host;
  host.services().os = GetParam().description;
  EXPECT_EQ(DeviceInfo::os(), GetParam().os);
  EXPECT_EQ(DeviceInfo::isDesktop(), GetParam().desktop);
}

// "Android on Windows 11" holds two known names and must give Windows, so the place in the text
// doesn't decide. Linux alone counts as unknown: an empty name, and no desktop. The last argument
// supplies the test names, which may not contain spaces or dots as the descriptions do.
INSTANTIATE_TEST_SUITE_P(Descriptions, DeviceInfoOs,
                         ::testing::Values(OsCase{"Mac", "Macintosh OS 14.1", "Macintosh", true},
                                           OsCase{"WindowsBeforeAndroid", "Android on Windows 11",
                                                  "Windows", true},
                                           OsCase{"IOS", "iPhone OS: iOS 17", "iOS", false},
                                           OsCase{"Android", "Linux Android 14", "Android", false},
                                           OsCase{"Unknown", "Linux 6.1", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceInfo, TheSystemIsKeptOnceFoundButNotWhileUnknown) {
  platform::HeadlessHost host;
  host.services().os = "Linux 6.1";
  // The empty answer must not be kept, or the next query could not find Android.
  EXPECT_EQ(DeviceInfo::os(), "");
  host.services().os = "Android 14";
  EXPECT_EQ(DeviceInfo::os(), "Android");
  host.services().os = "Windows 10";
  EXPECT_EQ(DeviceInfo::os(), "Android");
}

TEST(DeviceInfo, ADeviceWithATouchScreenOrWithoutAKeyboardIsATouchDevice) {
  platform::HeadlessHost host;
  // The expected value is touchScreen or not keyboard, so only the last case is false. All four
  // share one host, which shows that this answer is not kept.
  const struct {
    bool touchScreen, keyboard, touch;
  } cases[] = {{true, true, true}, {false, false, true}, {true, false, true}, {false, true, false}};
  for (const auto& c : cases) {
    host.services().touchScreen = c.touchScreen;
    host.services().keyboard = c.keyboard;
    EXPECT_EQ(DeviceInfo::hasTouchscreen(), c.touch);
  }
}

TEST(DeviceInfo, TheScreenIsMeasuredOnceFromItsDensity) {
  platform::HeadlessHost host;
  host.services().density = 132;
  EXPECT_TRUE(DeviceInfo::isTablet(1024, 768));  // 1280 / 132 = 9.70 inches
  host.services().density = 400;
  // Measured anew, this would be a diagonal of 800 / 400 = 2 inches and hardly a tablet.
  EXPECT_TRUE(DeviceInfo::isTablet(640, 480)) << "the first measure is kept";
}

TEST(DeviceInfo, AHandheldScreenIsNoTablet) {
  platform::HeadlessHost host;
  host.services().density = 326;
  // The diagonal is about 1530 pixels, and 1530 / 326 gives the 4.69.
  EXPECT_FALSE(DeviceInfo::isTablet(1334, 750));  // 4.69 inches
}

TEST(DeviceInfo, TheDeviceIdentifierIsAskedOnce) {
  platform::HeadlessHost host;
  host.services().deviceId = "first";
  EXPECT_EQ(DeviceInfo::udid(), "first");
  host.services().deviceId = "second";
  EXPECT_EQ(DeviceInfo::udid(), "first");
}

// One host after the other: each asks its own system afresh.
TEST(DeviceInfo, WhatWasKeptEndsWithItsHost) {
  // The two hosts differ in every value, so anything carried over from the first fails the second.
  const struct {
    const char *os, *deviceId;
    double density, width, height;
    const char* system;
    bool tablet;
  } hosts[] = {{"Android 14", "first", 326, 1334, 750, "Android", false},
               {"Windows 10", "second", 132, 1024, 768, "Windows", true}};
  for (const auto& c : hosts) {
    SCOPED_TRACE(c.os);
    // Declared inside the loop, so each host is destroyed before the next one is made.
    platform::HeadlessHost host;
    host.services().os = c.os;
    host.services().deviceId = c.deviceId;
    host.services().density = c.density;
    EXPECT_EQ(DeviceInfo::os(), c.system);
    EXPECT_EQ(DeviceInfo::udid(), c.deviceId);
    EXPECT_EQ(DeviceInfo::isTablet(c.width, c.height), c.tablet);
  }
}

}  // namespace
}  // namespace toolkit
