/*
 * Checks the static helpers of SdlServices, which take plain values, so no window is opened and
 * the video system is not started. The platform cases follow a name from SDL through describeOs to
 * the search imitated by courseFinds, and the other tests cover the identifier and the choice of
 * touch devices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlServices.h"

namespace platform {
namespace {

// The name the course finds first, searching in its own order.
std::string courseFinds(const std::string& description) {
  // The order of this list decides, not the position in the text; an empty result means that none
  // of the names occurs, as for Linux.
  for (const char* name : {"Windows", "Macintosh", "iOS", "Android"}) {
    if (description.find(name) != std::string::npos)
      return name;
  }
  return "";
}

TEST(SdlServices, EachPlatformIsDescribedByTheNameTheCourseLooksFor) {
  struct Case {
    const char* sdlPlatform;
    const char* version;
    const char* description;
    const char* found;
    bool keyboard;
  };
  const Case cases[] = {
      {"Windows", "", "Windows", "Windows", true},
      {"Mac OS X", "", "Macintosh", "Macintosh", true},
      {"iOS", "", "iOS", "iOS", false},
      {"Android", "", "Android", "Android", false},
      {"Linux", "6.1.0-18-amd64", "Linux 6.1.0-18-amd64", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sdlPlatform);
    const auto description = SdlServices::describeOs(c.sdlPlatform, c.version);
    EXPECT_EQ(description, c.description);
    EXPECT_EQ(courseFinds(description), c.found);
    EXPECT_EQ(SdlServices::keyboardExpected(c.sdlPlatform), c.keyboard);
  }
}

TEST(SdlServices, TheDeviceIdentifierIsStableAndHidesTheMachineId) {
  const std::string machine = "4f1c9a3e0b7d4e2a9c5b6d7e8f901234";
  const auto id = SdlServices::identifierFrom(machine);
  EXPECT_EQ(id, SdlServices::identifierFrom(machine));
  // The two ids differ in their last digit alone, so the whole input has to count.
  EXPECT_NE(id, SdlServices::identifierFrom("4f1c9a3e0b7d4e2a9c5b6d7e8f901235"));
  // Looks for the first eight characters only, which would also catch an id copied in part.
  EXPECT_EQ(id.find(machine.substr(0, 8)), std::string::npos);
  EXPECT_EQ(id.size(), 16u);
}

TEST(SdlServices, OnlyADirectTouchDeviceIsATouchScreen) {
  struct Case {
    std::vector<SDL_TouchDeviceType> devices;
    bool touchScreen;
  };
  const Case cases[] = {
      {{}, false},
      {{SDL_TOUCH_DEVICE_INDIRECT_RELATIVE}, false},  // a laptop's trackpad
      {{SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE}, false},
      {{SDL_TOUCH_DEVICE_INVALID}, false},
      {{SDL_TOUCH_DEVICE_DIRECT}, true},
      {{SDL_TOUCH_DEVICE_INDIRECT_RELATIVE, SDL_TOUCH_DEVICE_DIRECT}, true},
  };
  for (const auto& c : cases) {
    // The cases have no names, so the trace gives the index, taken from the element's distance to
    // the start of the array.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(SdlServices::anyTouchScreen(c.devices), c.touchScreen);
  }
}

}  // namespace
}  // namespace platform
