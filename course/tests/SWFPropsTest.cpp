/*
 * Checks the props sheet that a content movie hands over, made plain through the factory or made
 * from a JSON movie whose frame script calls setProp. The fixture registers the class under the
 * name the movie uses and collects the stage's uncaught errors in errors_. Its constructor does
 * both before a movie is built, so that the name can resolve to SWFProps. Tests read values back
 * through IProps and look at errors_ to see which script calls failed.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "course/props/SWFProps.h"
#include "platform/base/ErrorSink.h"
#include "platform/display/Factory.h"
#include "platform/host/HeadlessHost.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieReader.h"
#include "vellin/consts/CommonProps.h"

namespace tiravo {
namespace {

using vellin::CommonProps;
using vellin::IProps;
using vellin::PropValue;

// A content movie whose first frame holds a props object with the given frame calls.
class SWFPropsTest : public ::testing::Test {
 protected:
  SWFPropsTest() {
    registry_.registerClass<SWFProps>("vendel.tiravo.props.SWFProps");
    host_.runtime().setClasses(&registry_);
    // Errors thrown in frame scripts arrive here instead of at the caller, so a test learns of
    // them as texts in errors_, in the order they happened.
    host_.stage().setUncaughtErrorHandler([this](std::exception_ptr error) {
      errors_.push_back(platform::describeException(error));
      return true;
    });
  }

  // The props object of a movie whose props symbol runs `calls` on its first frame.
  std::shared_ptr<SWFProps> propsOfMovie(const std::string& calls) {
    // The text of calls lands inside the script array as it is, so it has to be a comma separated
    // run of JSON objects. Main places Props as its one child, which is why childAt(0) below
    // yields the props object.
    const std::string json = R"({"version": 1, "root": "Main", "symbols": {
      "Main": {"frames": [{"place": [{"depth": 1, "symbol": "Props"}]}, {}]},
      "Props": {"class": "vendel.tiravo.props.SWFProps", "frames": [{"script": [)" +
                             calls + "]}]}}}";
    auto read = platform::MovieReader::read(
        {reinterpret_cast<const std::uint8_t*>(json.data()), json.size()}, "root.movie", {});
    auto* data = std::get_if<platform::MovieData>(&read);
    EXPECT_TRUE(data) << std::get<platform::MovieError>(read).message();
    auto main = platform::Movie::build(*data, "app:/externalSWF/root.movie")->makeMain();
    // The cast gives null when the child was not made as SWFProps, so callers assert the result
    // before reading from it.
    return std::dynamic_pointer_cast<SWFProps>(
        std::static_pointer_cast<platform::Clip>(main)->childAt(0));
  }

  platform::HeadlessHost host_;
  platform::ClassRegistry registry_;
  std::vector<std::string> errors_;
};

TEST_F(SWFPropsTest, AHiddenPlainSheetSwitchesNothingOffAndHasNoAudio) {
  auto props = platform::Factory::make<SWFProps>();
  const IProps& sheet = *props;
  EXPECT_FALSE(props->visible());
  for (const char* key :
       {CommonProps::HOME_DISABLED, CommonProps::BACK_DISABLED, CommonProps::REFRESH_DISABLED}) {
    EXPECT_EQ(sheet.getProp(key), PropValue(false)) << key;
  }
  // A declared key with no value reads as none, while a key the sheet does not declare throws.
  EXPECT_TRUE(sheet.getProp(CommonProps::AUDIO).isNone());
  EXPECT_THROW(sheet.getProp("WIDTH"), std::invalid_argument);
}

TEST_F(SWFPropsTest, TheMoviesFrameScriptSetsItsSwitchesAndTracks) {
  auto props = propsOfMovie(R"(
    {"call": "setProp", "key": "homeDisabled", "value": true},
    {"call": "setProp", "key": "backDisabled", "value": true},
    {"call": "setProp", "key": "audio", "value": ["page1.mp3", null, "page3.mp3"]})");
  ASSERT_TRUE(props);
  const IProps& sheet = *props;
  EXPECT_TRUE(sheet.getProp(CommonProps::HOME_DISABLED).asBool());
  EXPECT_TRUE(sheet.getProp(CommonProps::BACK_DISABLED).asBool());
  EXPECT_FALSE(sheet.getProp(CommonProps::REFRESH_DISABLED).asBool());
  const auto audio = sheet.getProp(CommonProps::AUDIO);
  ASSERT_TRUE(audio.isList());
  ASSERT_EQ(audio.asList().size(), 3u);
  EXPECT_EQ(audio.asList()[0], PropValue("page1.mp3"));
  EXPECT_TRUE(audio.asList()[1].isNone()) << "a page without a track";
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SWFPropsTest, AFrameScriptWritingAnUndeclaredKeyFailsAndTheRestGoesOn) {
  auto props = propsOfMovie(R"(
    {"call": "setProp", "key": "nextDisabled", "value": true},
    {"call": "setProp", "key": "refreshDisabled", "value": {"not": "a sheet value"}},
    {"call": "setProp", "key": "homeDisabled", "value": true})");
  ASSERT_TRUE(props);
  // The undeclared key and the object value each fail on their own, and the third call still takes
  // effect.
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("nextDisabled"), std::string::npos) << errors_[0];
  const IProps& sheet = *props;
  EXPECT_FALSE(sheet.getProp(CommonProps::REFRESH_DISABLED).asBool());
  EXPECT_TRUE(sheet.getProp(CommonProps::HOME_DISABLED).asBool());
}

}  // namespace
}  // namespace tiravo
