/*
 * Tests how objects of registered classes come about: from a symbol that names a class, from a
 * placement on a frame, and from the class name alone once a timeline is linked to it. Movies are
 * built from JSON text, and `ChildFinder` records which children it saw, so the tests can tell
 * whether the timeline was built in time. The last test follows a class that is not registered.
 */
#include <gtest/gtest.h>

#include "MovieHostTest.h"
#include "MovieTestSupport.h"

namespace platform {
namespace {

using testing::ChildFinder;

using ClassRegistryTest = testing::MovieHostTest;

// Button's one frame holds two children, an empty shape and the clip "icon"; these are the 2 and
// the true expected of `ChildFinder`.
const char* const kButtonMovie = R"({"version": 1, "root": "Main", "symbols": {
  "Main": {"frames": [{"place": [{"depth": 1, "symbol": "Button", "name": "button"}]}]},
  "Button": {"class": "test.ChildFinder", "frames": [{"place": [
    {"depth": 1, "shape": []}, {"depth": 2, "symbol": "Icon", "name": "icon"}]}]},
  "Icon": {"frames": [{}]}}})";

TEST_F(ClassRegistryTest, ALinkedSymbolMakesItsClassWithTheChildrenBuiltBeforeTheConstructorBody) {
  auto movie = testing::buildMovie(kButtonMovie);
  auto button = std::dynamic_pointer_cast<ChildFinder>(movie->makeSymbol("Button"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->childrenSeen, 2);
  EXPECT_TRUE(button->iconSeen);

  auto main = std::static_pointer_cast<Clip>(movie->makeMain());
  EXPECT_TRUE(std::dynamic_pointer_cast<ChildFinder>(main->childByName("button")))
      << "an instance placed on a frame is made through the registry too";
}

TEST_F(ClassRegistryTest, AClassMadeByNameTakesTheTimelineLinkedToIt) {
  // With no timeline linked yet, the class makes a clip without children, the contrast to `made`
  // below.
  auto plain = std::static_pointer_cast<Clip>(registry_.make("test.ChildFinder"));
  EXPECT_EQ(plain->numChildren(), 0);

  auto movie = testing::buildMovie(kButtonMovie);
  // Button is the one symbol with a class, so it is entry 0.
  auto drawn = movie->linkedSymbols().at(0).timeline;
  EXPECT_TRUE(registry_.linkTimeline("test.ChildFinder", drawn));
  EXPECT_FALSE(registry_.linkTimeline("test.ChildFinder", nullptr)) << "the first link holds";
  EXPECT_FALSE(registry_.linkTimeline("test.Unknown", drawn));

  auto made = std::dynamic_pointer_cast<ChildFinder>(registry_.make("test.ChildFinder"));
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->iconSeen);
  // Still the first timeline: the refused null link has not cleared it.
  EXPECT_EQ(registry_.linkedTimeline("test.ChildFinder"), drawn);
}

TEST_F(ClassRegistryTest, AnUnknownClassFailsWhenMadeNotWhenRead) {
  const std::string movieText = R"({"version": 1, "root": "Main", "symbols": {
    "Main": {"frames": [{"place": [{"depth": 1, "symbol": "Robot", "name": "robot"},
                                   {"depth": 2, "symbol": "Icon", "name": "icon"}]}]},
    "Robot": {"class": "vendel.tiravo.containers.games.robotsgame.RobotsGame"},
    "Icon": {"frames": [{}]}}})";
  ASSERT_EQ(testing::readFault(movieText), "");
  auto movie = testing::buildMovie(movieText);

  try {
    // Made directly, the object's error reaches the caller as an exception.
    movie->makeSymbol("Robot");
    ADD_FAILURE() << "made an object of a class the program does not have";
  } catch (const UnknownClassError& error) {
    EXPECT_EQ(error.className(), "vendel.tiravo.containers.games.robotsgame.RobotsGame");
    EXPECT_STREQ(error.what(),
                 "No class named \"vendel.tiravo.containers.games.robotsgame.RobotsGame\" is "
                 "available");
  }

  // On a frame, the failing object is reported and the rest of the frame is built.
  auto main = std::static_pointer_cast<Clip>(movie->makeMain());
  EXPECT_EQ(main->childByName("robot"), nullptr);
  EXPECT_NE(main->childByName("icon"), nullptr);
  // Exactly one entry: the exception caught above was never reported here, only the failure on the
  // frame.
  EXPECT_EQ(errors_, (std::vector<std::string>{
                         "No class named \"vendel.tiravo.containers.games.robotsgame.RobotsGame\" "
                         "is available"}));
}

}  // namespace
}  // namespace platform
