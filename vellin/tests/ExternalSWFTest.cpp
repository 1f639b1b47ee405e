/*
 * Checks how a content movie sets itself up, turns its pages and activates, in two settings:
 * inside the application, with the library already loaded and a container on the stage, and opened
 * by itself as a direct child of the stage. Movies are written as text, loaded through the fixture
 * and then put on display. Loading runs the host until it is idle, but adding to the display does
 * not, so checks made before the next settle see the movie with its asynchronous work still
 * pending. Results are read from the frame list, the activation count, the shared application
 * props and the journal, which tests empty before the step they examine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {
namespace {

using B = ButtonBarButtons;
using testing::contentMovie;
using testing::journal;
using testing::TestButtonBar;
using testing::TestSWF;

// A page with one component on it, which notes its arrival, refresh and destruction.
const std::string kWidgetPlacement = R"(, {"depth": 2, "symbol": "PH"})";
// Defines the "PH" symbol that the placement above refers to, so a movie needs both strings
// together. Its script gives the placeholder the label "w", which is the name seen in journal
// entries such as "stage w".
const std::string kWidgetSymbol = R"(, "PH": {"class": "vellin.library.Placeholder", "frames": [{
  "place": [{"depth": 1, "shape": )" +
                                  testing::rectangle(50, 50) + R"(}],
  "script": [{"call": "setup", "kind": "test.Widget", "props": {"label": "w"}}]}]})";

// Falls back to "(none)" when the prop holds no text, so a comparison fails with a readable value.
std::string currentSWFPath() {
  const auto value = AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH);
  return value.isText() ? value.asText() : "(none)";
}

// Content movies shown inside the application: the library is loaded, and a movie is shown by
// adding it to a container on the stage.
class ExternalSWFTest : public testing::ContentMovieTest {
 protected:
  // The base registers the movie, bar and title bar classes first, so they are known by the time
  // the library loads.
  void SetUp() override {
    ContentMovieTest::SetUp();
    loadLibrary();
    holder_ = platform::Factory::make<platform::Container>();
    stage().addChild(holder_);
  }

  // Returns without settling the host after the movie is added, which lets a caller check what
  // happened at once and what still waits. Gives null when loading failed, so callers assert on
  // the result first.
  std::shared_ptr<TestSWF> showInside(const std::string& address) {
    auto movie = loadMovie(address);
    if (movie)
      holder_->addChild(movie);
    return movie;
  }

  std::shared_ptr<platform::Container> holder_;
};

TEST_F(ExternalSWFTest, InsideTheApplicationItTakesOutItsPropsCountsItsPagesAndActivates) {
  writeMovie("", contentMovie(3, testing::disabling({"homeDisabled"})));
  auto movie = showInside("externalSWF/root.movie");
  ASSERT_TRUE(movie);

  EXPECT_EQ(movie->activations, 1) << "a movie without a folder number activates at once";
  EXPECT_FALSE(movie->runsByItself());
  EXPECT_EQ(movie->numPages(), 3);
  EXPECT_EQ(movie->currentPage(), 1);
  // Frame 1 holds the props and page p sits on frame p + 1, so page 1 is frame 2. The arrival at
  // frame 1 was already dropped by loadMovie.
  EXPECT_EQ(movie->takeFramesShown(), std::vector<int>{2});
  EXPECT_TRUE(movie->childByName("page1"));
  EXPECT_EQ(movie->getFirstChildOfType<IProps>(), nullptr) << "the props object is taken out";
  // The movie still holds the sheet after removing it from its children, so getProp keeps
  // answering from it.
  ASSERT_TRUE(movie->sheet());
  EXPECT_TRUE(movie->getProp(CommonProps::HOME_DISABLED).asBool());
  // The movie's script leaves this key alone, so the sheet's default of false shows through.
  EXPECT_FALSE(movie->getProp(CommonProps::BACK_DISABLED).asBool());
  EXPECT_EQ(currentSWFPath(), "externalSWF/root.movie");
  EXPECT_EQ(movie->path(), "externalSWF/root.movie");

  auto background = std::dynamic_pointer_cast<platform::Shape>(movie->childAt(0));
  ASSERT_TRUE(background) << "the background lies at the very back";
  EXPECT_EQ(background->width(), 1024);
  EXPECT_EQ(background->height(), 768);
  EXPECT_TRUE(movie->getLastChildOfType<testing::TestTitlebar>());

  EXPECT_EQ(movie->ownBar(), nullptr) << "the application owns the bar";
  EXPECT_TRUE(AppPropsManager::getProp(CommonProps::MAIN).isNone());
  EXPECT_EQ(movie->mask(), nullptr);
  EXPECT_EQ(stage().color(), 0xFFFFFFu) << "inside the application the stage is not its";
}

TEST_F(ExternalSWFTest, ANumberedMovieActivatesOnceItsNeighboursAreProbed) {
  for (const char* folder : {"{Unit 3}/Activity 1", "{Unit 3}/Activity 2", "{Unit 3}/Activity 3"})
    writeMovie(folder, contentMovie(1));
  // A known earlier path makes it visible whether the new movie writes its own too soon.
  AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/{Unit 3}/root.movie");
  auto movie = showInside("externalSWF/{Unit 3}/Activity 2/root.movie");
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->activations, 0);
  EXPECT_EQ(currentSWFPath(), "externalSWF/{Unit 3}/root.movie")
      << "the previous movie's path stays until the new movie activates";

  host_->settle();
  EXPECT_EQ(movie->activations, 1);
  EXPECT_EQ(currentSWFPath(), "externalSWF/{Unit 3}/Activity 2/root.movie");
  EXPECT_EQ(movie->pathToParent(), "externalSWF/{Unit 3}/root.movie");
  EXPECT_EQ(movie->pathToPrevious(), "externalSWF/{Unit 3}/Activity 1/root.movie");
  EXPECT_EQ(movie->pathToNext(), "externalSWF/{Unit 3}/Activity 3/root.movie");
  // Activities 1 and 3 both exist, so activity 2 is at neither end.
  EXPECT_FALSE(movie->isFirst());
  EXPECT_FALSE(movie->isLast());
}

TEST_F(ExternalSWFTest, ForwardTurnsShowOneFrameAndBackwardTurnsReplayFromTheFirst) {
  writeMovie("", contentMovie(3));
  auto movie = showInside("externalSWF/root.movie");
  ASSERT_TRUE(movie);
  movie->takeFramesShown();

  struct Turn {
    int toPage;
    std::vector<int> frames;
  };
  // The turns run in sequence, each starting from the page the last one reached. From 1 to 2 shows
  // just frame 3, while 3 back to 2 replays frames 1, 2, 3, and so does asking for page 2 again.
  // The last turn, 1 to 3, goes straight to frame 4 without passing frame 3.
  for (const auto& turn : std::vector<Turn>{
           {2, {3}}, {3, {4}}, {2, {1, 2, 3}}, {2, {1, 2, 3}}, {1, {1, 2}}, {3, {4}}}) {
    movie->gotoPage(turn.toPage);
    EXPECT_EQ(movie->takeFramesShown(), turn.frames) << "to page " << turn.toPage;
    EXPECT_EQ(movie->currentPage(), turn.toPage);
    EXPECT_TRUE(movie->childByName("page" + std::to_string(turn.toPage)));
    EXPECT_FALSE(movie->isPlaying());
  }
}

TEST_F(ExternalSWFTest, AMovieOfTwoFramesHasOnePage) {
  writeMovie("", contentMovie(1));
  auto movie = showInside("externalSWF/root.movie");
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->numPages(), 1);
}

TEST_F(ExternalSWFTest, ShownAgainItKeepsItsSetUpWritesItsPathAndActivatesAgain) {
  writeMovie("{Unit 3}", contentMovie(2, "", kWidgetPlacement, kWidgetSymbol));
  auto movie = showInside("externalSWF/{Unit 3}/root.movie");
  ASSERT_TRUE(movie);
  // Kept to compare identity later: the same object must still be the sheet after the second
  // showing.
  const auto* sheet = movie->sheet();
  movie->gotoPage(2);
  holder_->removeChild(*movie);
  movie->deactivate();
  EXPECT_EQ(movie->currentPage(), 1);
  EXPECT_FALSE(movie->isActivated());
  // Drops what leaving and deactivating recorded, so the checks below see just the second showing.
  journal().clear();
  movie->takeFramesShown();

  // Another movie's path stands here, so the check below proves that the movie writes its own
  // again.
  AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/root.movie");
  holder_->addChild(movie);
  EXPECT_EQ(movie->activations, 2);
  EXPECT_EQ(movie->takeFramesShown(), (std::vector<int>{1, 2}));
  EXPECT_EQ(currentSWFPath(), "externalSWF/{Unit 3}/root.movie");
  EXPECT_EQ(movie->sheet(), sheet);
  int backgrounds = 0;
  // Looks at direct children alone; the rectangles drawn inside the page clips are not counted.
  for (const auto& child : movie->children())
    backgrounds += std::dynamic_pointer_cast<platform::Shape>(child) ? 1 : 0;
  EXPECT_EQ(backgrounds, 1) << "the background is not drawn again";
  EXPECT_EQ(journal(), std::vector<std::string>{"stage w"})
      << "the page built off the stage is built again on it";

  // This time there is no deactivate call between removing and adding.
  holder_->removeChild(*movie);
  holder_->addChild(movie);
  EXPECT_EQ(movie->activations, 2) << "only a deactivated movie sets itself up again";
}

// A movie opened by itself from the disk: the course root is the folder above its content
// folder, and the movie is the stage's main object.
class ExternalSWFByItselfTest : public testing::ContentMovieTest {
 protected:
  // Expects a non-empty folder, since an empty one would leave a double slash in the address. The
  // library is not loaded beforehand, and the movie goes straight onto the stage.
  std::shared_ptr<TestSWF> runByItself(const std::string& folders) {
    auto movie = loadMovie("externalSWF/" + folders + "/root.movie", platform::AddressForm::Disk);
    if (movie)
      stage().addChild(movie);
    return movie;
  }
};

TEST_F(ExternalSWFByItselfTest, ItSetsTheStageUpLoadsTheLibraryFromItsRootAndShowsItsOwnBar) {
  for (const char* folder : {"{Unit 3}/Activity 1", "{Unit 3}/Activity 2"})
    writeMovie(folder, contentMovie(2, testing::disabling({"refreshDisabled"})));
  auto movie = runByItself("{Unit 3}/Activity 2");
  ASSERT_TRUE(movie);
  EXPECT_TRUE(movie->runsByItself());
  EXPECT_EQ(stage().color(), 0xDDFAFBu);
  EXPECT_EQ(stage().frameRate(), 24);
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::STAGE_REF).asObject().get(), &stage());
  ASSERT_TRUE(movie->mask());
  EXPECT_EQ(movie->mask()->width(), 1024);
  // The host has not run since the movie was added, so its library is still to come.
  EXPECT_EQ(movie->activations, 0);

  host_->settle();
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::PATH_TO_ROOT).asText(),
            "file://" + root_.string() + "/");
  EXPECT_EQ(movie->activations, 1) << "activated once the library from its root is there";
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::MAIN).asObject(), movie);
  EXPECT_TRUE(AppPropsManager::getProp(CommonProps::OS).isNone());
  EXPECT_FALSE(AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN).asBool());

  auto* bar = dynamic_cast<TestButtonBar*>(movie->ownBar());
  ASSERT_TRUE(bar);
  EXPECT_EQ(movie->childAt(movie->numChildren() - 1).get(), bar) << "its bar is on top";
  EXPECT_EQ(bar->setups, std::vector<std::string>{"externalSWF/{Unit 3}/Activity 2/root.movie"});
  // Back to activity 1 is offered because that folder exists; there is no activity 3, so NEXT is
  // missing, and REFRESH is switched off by the sheet.
  EXPECT_EQ(bar->shownButtons(),
            (std::vector<std::int32_t>{B::HOME, B::BACK, B::PREV, B::INT_NEXT}))
      << "page 1 of 2: no previous page";

  bar->use(B::INT_NEXT);
  EXPECT_EQ(movie->currentPage(), 2);
  EXPECT_EQ(movie->childAt(movie->numChildren() - 1).get(), bar) << "above the page it built";
  EXPECT_EQ(bar->shownButtons(),
            (std::vector<std::int32_t>{B::HOME, B::BACK, B::PREV, B::INT_PREV}));

  // The event is sent whether or not the button is in view, so NEXT and AUDIOPLAYER are tried
  // although they are hidden.
  for (auto button : {B::HOME, B::BACK, B::PREV, B::NEXT, B::AUDIOPLAYER})
    bar->use(button);
  EXPECT_EQ(movie->currentPage(), 2) << "nothing navigates while the movie runs by itself";
  EXPECT_TRUE(errors_.empty());

  movie->quit();
  EXPECT_TRUE(host_->services().quitRequested());
}

TEST_F(ExternalSWFByItselfTest, PageButtonsStopTheSoundsAfterTheTurnAndRefreshDoesNot) {
  writeMovie("{Unit 3}", contentMovie(2, "", kWidgetPlacement, kWidgetSymbol));
  auto movie = runByItself("{Unit 3}");
  ASSERT_TRUE(movie);
  host_->settle();
  auto player = testing::listenForStops();
  auto* bar = dynamic_cast<TestButtonBar*>(movie->ownBar());
  ASSERT_TRUE(bar);
  journal().clear();

  bar->use(B::INT_NEXT);
  // The order matters: the old page's widget goes, the new page's is built, and then the sounds
  // stop.
  EXPECT_EQ(journal(), (std::vector<std::string>{"destroy w", "stage w", "player stopped"}));
  journal().clear();
  bar->use(B::REFRESH);
  // Comparing the whole journal also proves that no stop was sent.
  EXPECT_EQ(journal(), std::vector<std::string>{"refresh w"});
  journal().clear();
  bar->use(B::INT_PREV);
  EXPECT_EQ(movie->currentPage(), 1);
  EXPECT_EQ(journal().back(), "player stopped");
}

TEST_F(ExternalSWFByItselfTest, ThePagesTrackBecomesThePlayersSource) {
  // One track entry per page: page 1 has a file, page 2 an explicit null, and page 3 lies past the
  // end of the list.
  writeMovie("{Unit 3}", contentMovie(3, R"({"call": "setProp", "key": "audio",
                                             "value": ["one.mp3", null]})"));
  // Set directly, as listenForStops would also list a sound and add "player stopped" entries to
  // the journal.
  auto player = platform::Factory::make<testing::FakeAudioPlayer>();
  AudioManager::setAudioPlayer(player);
  auto movie = runByItself("{Unit 3}");
  ASSERT_TRUE(movie);
  journal().clear();
  host_->settle();
  auto* bar = dynamic_cast<TestButtonBar*>(movie->ownBar());
  ASSERT_TRUE(bar);
  EXPECT_EQ(journal(), std::vector<std::string>{"player one.mp3"});
  // The audio button comes last in the bar's order, so when shown it is the last entry.
  EXPECT_EQ(bar->shownButtons().back(), B::AUDIOPLAYER);

  for (int page : {2, 3}) {
    journal().clear();
    movie->gotoPage(page);
    // Page 3 closes the player again although page 2 already did.
    EXPECT_EQ(journal(), std::vector<std::string>{"player closed"}) << "page " << page;
    EXPECT_NE(bar->shownButtons().back(), B::AUDIOPLAYER);
  }
}

TEST_F(ExternalSWFByItselfTest, WithoutItsLibraryItNeverActivates) {
  // Must happen before the movie runs, as the movie loads the library from this root.
  std::filesystem::remove(root_ / "library.movie");
  writeMovie("{Unit 3}", contentMovie(1));
  auto movie = runByItself("{Unit 3}");
  ASSERT_TRUE(movie);
  host_->settle();
  EXPECT_EQ(errors_, std::vector<std::string>{"Library not loaded"});
  EXPECT_EQ(movie->activations, 0);
  EXPECT_EQ(movie->ownBar(), nullptr);
}

}  // namespace
}  // namespace vellin
