#include "course/display/titlebar/TiravoTitlebar.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/display/screens/TiravoQuitScreen.h"
#include "course/library/CourseClasses.h"
#include "course/swf/SWF.h"
#include "course/tests/CourseMovieTestSupport.h"
#include "course/tests/TitlebarTestSupport.h"
#include "platform/display/TextField.h"
#include "platform/files/AddressResolver.h"
#include "platform/movie/MovieLoader.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/tests/ScreenTestSupport.h"

namespace tiravo {
namespace {

using platform::Factory;
using testing::kQuitButton;

constexpr platform::Point kYes{350, 450};
constexpr platform::Point kNo{650, 450};

// Yes below no.
std::shared_ptr<const platform::Timeline> quitScreenArt() {
  platform::TimelineBuilder builder;
  builder.frame();
  vellin::testing::placeButton<vellin::QuitButton>(builder, 1, {kYes.x - 50, kYes.y - 50});
  vellin::testing::placeButton<vellin::QuitButton>(builder, 2, {kNo.x - 50, kNo.y - 50});
  return builder.build();
}

// Content movies of the course's document class, loaded by their addresses and shown inside
// the running application, with the course's classes registered: every movie adds the title
// bar that the catalogue hands out.
class TiravoTitlebarTest : public vellin::testing::ScreenTest<vellin::testing::LibraryTest> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    registerCourseClasses(registry_);
    testing::linkTitlebarArt(registry_);
    registry_.linkTimeline(TiravoQuitScreen::staticClassInfo().fullName(), quitScreenArt());
    resolver_.emplace(platform::CourseRoot(root_));
    loadLibrary();
  }

  // Shows the movie in `folders` below the content folder ("" for the home movie) and gives
  // the title bar it added on top.
  std::shared_ptr<TiravoTitlebar> barOfMovieIn(const std::string& folders) {
    const auto address = "externalSWF/" + (folders.empty() ? "" : folders + "/") + "root.movie";
    write("course/" + address, courseMovie(1));
    platform::MovieLoader loader(*resolver_, host_->files(), platform::AddressForm::Application);
    std::optional<platform::MovieLoadResult> answer;
    loader.load(address, platform::ClassDomain::Own,
                [&answer](platform::MovieLoadResult result) { answer = std::move(result); });
    host_->settle();
    if (!answer || !answer->ok()) {
      ADD_FAILURE() << (answer ? answer->error : "no answer for " + address);
      return nullptr;
    }
    movie_ = std::dynamic_pointer_cast<SWF>(answer->main);
    movie_->setLoaderURL(answer->movie->address());
    app_->addChild(movie_);
    host_->settle();
    EXPECT_EQ(movie_->path(), address);
    return std::dynamic_pointer_cast<TiravoTitlebar>(movie_->childAt(movie_->numChildren() - 1));
  }

  std::vector<std::shared_ptr<TiravoQuitScreen>> quitScreens() const {
    std::vector<std::shared_ptr<TiravoQuitScreen>> shown;
    return app_->collectChildrenToVector(shown);
  }

  std::optional<platform::AddressResolver> resolver_;
  std::shared_ptr<SWF> movie_;
};

// The texts of the bar's text fields, bottom first.
std::vector<std::string> textsOf(const TiravoTitlebar& bar) {
  std::vector<std::shared_ptr<platform::TextField>> fields;
  std::vector<std::string> texts;
  for (const auto& shown : bar.collectChildrenToVector(fields))
    texts.push_back(shown->text());
  return texts;
}

struct Look {
  const char* folders;
  int frame;
  std::vector<std::string> texts;
};

// The course's movies, the other sections' menus and movies, and a section no rule knows.
const Look kLooks[] = {
    {"", 1, {}},
    {"{Unit 3}", 2, {"Unit 3", ""}},
    {"{Unit 3}/Activity 2", 2, {"Unit 3", "Activity 2"}},
    {"{Review 2}", 4, {"Review"}},
    {"{Review 2}/Activity 1", 4, {"Review 2 (Ee, Ff, Gg, Hh)"}},
    {"{Reviews}/Review 3", 4, {"Review 3 (Ii, Jj, Kk, Ll, Mm)"}},
    {"{Let's Write}", 4, {"Let's Write"}},
    {"{Let's Write}/Letter 3", 4, {"Let's Write - Letter C"}},
    {"{Storytime}/Story 2", 3, {}},
    {"{Picture Dictionary}", 4, {"Picture Dictionary"}},
    {"{Picture Dictionary}/Letter 5", 2, {"Ee", "Picture Dictionary"}},
    {"{The Alphabet}/Letter 1", 4, {"The Alphabet"}},
    {"{Songs}", 4, {"Songs"}},
    {"{Games}/Maze", 1, {}},
};

TEST_F(TiravoTitlebarTest, EachMovieShowsTheLookAndTextsOfItsSection) {
  for (const auto& look : kLooks) {
    const auto bar = barOfMovieIn(look.folders);
    ASSERT_TRUE(bar) << look.folders;
    EXPECT_EQ(bar->currentFrame(), look.frame) << look.folders;
    EXPECT_EQ(textsOf(*bar), look.texts) << look.folders;
    app_->removeChild(*movie_);
    movie_->destroy();
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

using TiravoQuitScreenTest = TiravoTitlebarTest;

TEST_F(TiravoQuitScreenTest, TheQuitButtonOpensItTransparentThenItFadesInAndNoFadesItOut) {
  // A bar on its one-line look: its quit button has lived on through the change of frame.
  ASSERT_TRUE(barOfMovieIn("{Songs}"));
  click(kQuitButton);
  ASSERT_EQ(quitScreens().size(), 1u);
  const auto screen = quitScreens().front();
  EXPECT_EQ(app_->childAt(app_->numChildren() - 1), screen) << "above the movie";
  EXPECT_EQ(screen->alpha(), 0);
  advance(400);
  EXPECT_GT(screen->alpha(), 0);
  EXPECT_LT(screen->alpha(), 1);
  advance(450);
  EXPECT_EQ(screen->alpha(), 1);

  click(kNo);
  advance(400);
  EXPECT_EQ(quitScreens(), std::vector{screen}) << "still going out";
  EXPECT_LT(screen->alpha(), 1);
  advance(450);
  EXPECT_TRUE(quitScreens().empty());
  EXPECT_EQ(app_->quits, 0);
}

TEST_F(TiravoQuitScreenTest, YesQuitsTheApplication) {
  ASSERT_TRUE(barOfMovieIn(""));
  click(kQuitButton);
  advance(850);
  click(kYes);
  EXPECT_EQ(app_->quits, 1);
}

}  // namespace
}  // namespace tiravo
