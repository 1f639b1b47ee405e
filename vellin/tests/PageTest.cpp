/*
 * Shows small JSON movies whose page symbols use the Page class, turns their frames by hand and
 * checks which components exist, are refreshed or are destroyed. The test widgets write each event
 * with their label to the shared journal, so comparing the whole journal checks order as well as
 * presence. The library is loaded before a movie is shown, because it holds the widgets' drawing.
 */
#include <gtest/gtest.h>

#include "vellin/display/components/Page.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {
namespace {

using testing::journal;
using testing::rectangle;

// Returns one member of "symbols" with no comma after it, so callers join several themselves. The
// label travels as a prop and comes back in the journal: "one" gives "stage one".
std::string widgetPlaceholder(const std::string& name, const std::string& label) {
  return "\"" + name + R"(": {"class": "vellin.library.Placeholder", "frames": [{"place": [
    {"depth": 1, "shape": )" +
         rectangle(10, 10) + R"(}], "script": [{"call": "setup", "kind": "test.Widget",
    "props": {"label": ")" +
         label + "\"}}]}]}";
}

// Pages 1 and 2 of a book (frames 2 and 3), each with a component.
std::string twoPageBook() {
  return R"({"version": 1, "root": "Book", "symbols": {
    "Book": {"frames": [{}, {"place": [{"depth": 1, "symbol": "First", "name": "page"}]},
                            {"place": [{"depth": 1, "symbol": "Second", "name": "page"}]}]},
    "First": {"class": "vellin.display.components.Page", "frames": [{"place": [
      {"depth": 1, "symbol": "PH1"}]}]},
    "Second": {"class": "vellin.display.components.Page", "frames": [{"place": [
      {"depth": 1, "symbol": "PH2"}]}]},
    )" + widgetPlaceholder("PH1", "one") +
         "," + widgetPlaceholder("PH2", "two") + "}}";
}

class PageTest : public testing::LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    loadLibrary();
    // The journal belongs to the running host, so it can be cleared only after the base SetUp has
    // started one.
    journal().clear();
  }
};

TEST_F(PageTest, ItsLowestChildClipIsAGuideHiddenAtRunTime) {
  auto movie = showMovie(R"({"version": 1, "root": "Page", "symbols": {
    "Page": {"class": "vellin.display.components.Page", "frames": [{"place": [
      {"depth": 1, "shape": )" +
                         rectangle(10, 10) + R"(, "name": "art"},
      {"depth": 2, "symbol": "Clip", "name": "guide"},
      {"depth": 3, "symbol": "Clip", "name": "picture"}]}]},
    "Clip": {"frames": [{}]}}})");
  EXPECT_TRUE(movie->childByName("art")->visible()) << "a drawing is no clip";
  EXPECT_FALSE(movie->childByName("guide")->visible());
  EXPECT_TRUE(movie->childByName("picture")->visible());
}

TEST_F(PageTest, LeavingTheStageDestroysItsComponentsWhichNoLongerRefresh) {
  auto movie = showMovie(twoPageBook());
  movie->gotoAndStop(2);
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), (std::vector<std::string>{"stage one", "refresh one"}));

  // Turning the page takes page 1 off the stage; page 2 builds its own component.
  journal().clear();
  // Both pages sit at depth 1 under the same name but come from different symbols, so frame 3
  // replaces the clip. The old widget is destroyed before the new one reaches the stage.
  movie->gotoAndStop(3);
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), (std::vector<std::string>{"destroy one", "stage two", "refresh two"}));

  // Taking the whole movie away releases the page shown.
  journal().clear();
  // Holding the page keeps it alive after the removal, so its children can still be counted.
  auto page = std::static_pointer_cast<platform::Container>(movie->childByName("page"));
  stage().removeChild(*movie);
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), (std::vector<std::string>{"destroy two"}));
  EXPECT_EQ(page->numChildren(), 0);
}

TEST_F(PageTest, AgainOnTheStageAPageIsBuiltAnewFromItsPlaceholders) {
  auto movie = showMovie(twoPageBook());
  movie->gotoAndStop(2);
  // Keeping the first page alive means its address cannot be reused, so the pointers differ only
  // if a new page was built.
  auto first = movie->childByName("page");
  movie->gotoAndStop(1);
  movie->gotoAndStop(2);
  EXPECT_NE(movie->childByName("page"), first);
  EXPECT_EQ(journal(), (std::vector<std::string>{"stage one", "destroy one", "stage one"}));
}

}  // namespace
}  // namespace vellin
