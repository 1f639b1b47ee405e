/*
 * Follows placeholders from the setup call in a frame script to the component that replaces them:
 * built by its kind, given bounds, children and props, and put in the placeholder's parent. Most
 * tests write a page as JSON, let showPage turn a book to it, and read the outcome at once from
 * the page's children, the components' `steps`, the shared journal and the noted errors. The kinds
 * must be registered and the library loaded before the page is shown, since the frame script asks
 * for them straight away.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Factory.h"
#include "platform/display/Shape.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "vellin/library/Placeholder.h"
#include "vellin/tests/PlaceholderTestSupport.h"

namespace vellin {
namespace {

using platform::Clip;
using platform::testing::dumpTree;
using testing::kPanel;
using testing::kWidget;
using testing::Panel;
using testing::rectangle;
using testing::Widget;

// A placeholder symbol: its drawing of w by h at depth 1, then `children` (placements from
// depth 2), and its setup call for `kind` with the further keys `setup` (such as props).
std::string placeholder(const std::string& name, const std::string& kind,
                        const std::string& setup = "", const std::string& children = "",
                        double w = 100, double h = 50) {
  // The pieces are joined as text, so commas matter. `setup` must begin with one, as it follows
  // the kind directly: `, "isController": true` gives `"kind": "test.Panel", "isController":
  // true`. `children` must not, as its comma is added here, and the returned symbol has none after
  // it.
  return "\"" + name + R"(": {"class": "vellin.library.Placeholder", "frames": [{"place": [
    {"depth": 1, "shape": )" +
         rectangle(w, h) + "}" + (children.empty() ? "" : ", " + children) +
         R"(], "script": [{"call": "setup", "kind": ")" + kind + "\"" + setup + "}]}]}";
}

// A movie whose frame 1 is empty and whose frame 2 shows `page`: the placements given, in a
// page clip. `symbols` are the other symbols, each followed by a comma.
std::string book(const std::string& page, const std::string& symbols) {
  // The empty first frame delays the page: nothing on it is built until a test goes to frame 2, so
  // the test can first decide whether the movie is on the stage.
  return R"({"version": 1, "root": "Book", "symbols": {)" + symbols + R"(
    "Book": {"frames": [{}, {"place": [{"depth": 1, "symbol": "Page", "name": "page"}]}]},
    "Page": {"class": "vellin.display.components.Page", "frames": [{"place": [)" +
         page + "]}]}}}";
}

class PlaceholderTest : public testing::LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    loadLibrary();
    // Needs the host that the base SetUp starts, since the journal is kept per host. Starting
    // empty lets a test compare the whole journal.
    testing::journal().clear();
  }

  // Shows frame 2 of the book, as a content movie shows its first page.
  std::shared_ptr<platform::Container> showPage(const std::string& page,
                                                const std::string& symbols) {
    auto movie = showMovie(book(page, symbols));
    // The movie is already on the stage, so this builds the page and runs its setup scripts before
    // returning. The stage keeps the movie alive after the local pointer goes.
    movie->gotoAndStop(2);
    return std::static_pointer_cast<platform::Container>(movie->childByName("page"));
  }

  // Looks at direct children only, from the bottom up, and also takes subclasses of T. An object
  // nested deeper, such as a placeholder inside a controller, is not found.
  template <class T>
  std::vector<std::shared_ptr<T>> childrenOf(const platform::Container& parent) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& child : parent.children()) {
      if (auto typed = std::dynamic_pointer_cast<T>(child))
        found.push_back(typed);
    }
    return found;
  }
};

TEST_F(PlaceholderTest, APlaceholderSetUpOffTheStageStaysHiddenAndNeverBuilds) {
  auto holder = platform::Factory::make<platform::Container>();
  auto ph = platform::Factory::make<Placeholder>();
  ph->addChild(platform::testing::box(0, 0, 100, 50));
  holder->addChild(ph);
  EXPECT_FALSE(ph->visible());
  // Setup is called while the holder is off the stage. Neither the later arrival there nor the two
  // frames that follow make up for it: the placeholder stays the holder's only child.
  ph->setup(PlaceholderSettings(kWidget));
  stage().addChild(holder);
  host_->advanceFrames(2);
  EXPECT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(holder->childAt(0), ph);
  EXPECT_FALSE(ph->visible());

  // The same for a page that a timeline builds while its movie is off the stage.
  auto movie = showMovie(book(R"({"depth": 1, "symbol": "Guide"}, {"depth": 2, "symbol": "PH"})",
                              placeholder("PH", kWidget) + R"(, "Guide": {"frames": [{}]},)"));
  // The movie has to leave the stage before frame 2 is shown, so that the page and its setup
  // script run off the stage.
  stage().removeChild(*movie);
  movie->gotoAndStop(2);
  stage().addChild(movie);
  auto page = std::static_pointer_cast<platform::Container>(movie->childByName("page"));
  // Two clips are hidden for different reasons: the guide because it is the page's lowest clip,
  // the placeholder because it hides itself from the start. The placeholder still holds its
  // drawing, so nothing has been handed over.
  EXPECT_EQ(dumpTree(*page),
            "vellin.display.components.Page \"page\" @1 frame 1/1\n"
            "  platform.Clip @1 hidden frame 1/1\n"
            "  vellin.library.Placeholder @2 hidden frame 1/1\n"
            "    platform.Shape @1\n"
            "      | fill #CCCCCC 1\n"
            "      | path M 0 0 L 100 0 L 100 50 L 0 50 L 0 0\n");
  // A setup that builds nothing off the stage is not reported as an error.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PlaceholderTest, APlainComponentIsScaledToItsPlaceholderAndAControllerOnlyMoved) {
  // Both placeholders are drawn 100 by 50 at scale 2, so they look 200 by 100; the
  // controller's holds a clip of its own at (10, 10).
  auto page = showPage(
      R"({"depth": 1, "symbol": "Plain", "x": 50, "y": 60, "scale": 2},
         {"depth": 2, "symbol": "Controller", "x": 50, "y": 60, "scale": 2})",
      placeholder("Plain", kWidget) + "," +
          placeholder("Controller", kPanel, R"(, "isController": true)",
                      R"({"depth": 2, "symbol": "Part", "name": "part", "x": 10, "y": 10})") +
          R"(, "Part": {"frames": [{"place": [{"depth": 1, "shape": )" + rectangle(20, 20) +
          "}]}]},");
  auto widget = childrenOf<Widget>(*page).at(0);
  EXPECT_DOUBLE_EQ(widget->x(), 50);
  EXPECT_DOUBLE_EQ(widget->y(), 60);
  // The widget's own drawing is 50 by 50, so filling 200 by 100 stretches it 4 times across and 2
  // times down. The placeholder's look counts, not its scale of 2 alone.
  EXPECT_DOUBLE_EQ(widget->width(), 200);
  EXPECT_DOUBLE_EQ(widget->height(), 100);

  auto panel = childrenOf<Panel>(*page).at(0);
  EXPECT_DOUBLE_EQ(panel->x(), 50);
  EXPECT_DOUBLE_EQ(panel->y(), 60);
  // A controller takes the position but not the scale of 2, so the children it receives keep their
  // own coordinates and sizes.
  EXPECT_DOUBLE_EQ(panel->scaleX(), 1);
  EXPECT_DOUBLE_EQ(panel->scaleY(), 1);
  auto part = panel->childByName("part");
  ASSERT_NE(part, nullptr);
  EXPECT_DOUBLE_EQ(part->x(), 10);
  EXPECT_DOUBLE_EQ(part->y(), 10);
  // The drawing is 100 wide, and the part, from 10 to 30, lies inside it. With the placeholder's
  // scale carried over this would be 200.
  EXPECT_DOUBLE_EQ(panel->width(), 100) << "the handed-over drawing keeps its own size";
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PlaceholderTest, AddToSelfIndexKeepsThePlaceholdersDepthAndOtherwiseTheComponentGoesOnTop) {
  for (bool addToSelfIndex : {true, false}) {
    std::string flag = std::string(R"(, "addToSelfIndex": )") + (addToSelfIndex ? "true" : "false");
    auto page = showPage(R"({"depth": 1, "shape": )" + rectangle(5, 5) + R"(, "name": "a"},
           {"depth": 2, "shape": )" +
                             rectangle(6, 6) + R"(, "name": "b"},
           {"depth": 3, "symbol": "PH"},
           {"depth": 4, "shape": )" +
                             rectangle(7, 7) + R"(, "name": "d"},
           {"depth": 5, "shape": )" +
                             rectangle(8, 8) + R"(, "name": "e"})",
                         placeholder("PH", kWidget, flag) + ",");
    std::vector<std::string> order;
    for (const auto& child : page->children())
      order.push_back(child->name().empty() ? child->classInfo().fullName() : child->name());
    // The widget has no name, so it is listed by its class name. With the flag it stands at index
    // 2, where the placeholder was; without it the two drawings above move down and it ends at
    // index 4.
    const std::vector<std::string> expected =
        addToSelfIndex ? std::vector<std::string>{"a", "b", kWidget, "d", "e"}
                       : std::vector<std::string>{"a", "b", "d", "e", kWidget};
    EXPECT_EQ(order, expected);
    // Clears the first book away before the next round shows another one.
    stage().removeChildren();
  }
}

TEST_F(PlaceholderTest, AControllerReceivesThePlaceholdersChildrenBottomFirstAboveItsOwn) {
  auto page = showPage(R"({"depth": 1, "symbol": "PH"})", placeholder("PH", kPanel,
                                                                      R"(, "isController": true)",
                                                                      R"({"depth": 2, "shape": )" +
                                                                          rectangle(1, 1) +
                                                                          R"(, "name": "first"},
                     {"depth": 3, "shape": )" + rectangle(2, 2) + R"(, "name": "second"},
                     {"depth": 4, "shape": )" + rectangle(3, 3) + R"(, "name": "third"})") +
                                                              ",");
  auto panel = childrenOf<Panel>(*page).at(0);
  // Handing the children over from the top, or putting each below the last, would turn this order
  // round.
  std::vector<std::string> names;
  for (const auto& child : panel->children())
    names.push_back(child->name());
  // The placeholder's own drawing is its lowest child, and goes first.
  EXPECT_EQ(names, (std::vector<std::string>{"", "first", "second", "third"}));
  EXPECT_EQ(page->numChildren(), 1) << "the placeholder is gone";
}

TEST_F(PlaceholderTest, PropsAreCopiedByNameOntoFieldsSettersAndDisplayPropertiesAndOthersDropped) {
  auto page = showPage(
      R"({"depth": 1, "symbol": "Full"}, {"depth": 2, "symbol": "Bare", "x": 30})",
      placeholder("Full", kWidget,
                  R"(, "props": {"label": "ant", "count": 3, "alpha": 0.5, "visible": false,
                       "rotation": 90, "settings": {"speed": 2}})") +
          "," + placeholder("Bare", kWidget) + ",");
  auto widgets = childrenOf<Widget>(*page);
  ASSERT_EQ(widgets.size(), 2u);
  // `label` is written to a field, `count` goes through a setter, and `alpha`, `visible` and
  // `rotation` are inherited properties. `settings` matches no property and is dropped without an
  // error.
  const auto& full = *widgets[0];
  EXPECT_EQ(full.label, "ant");
  EXPECT_EQ(full.count, 3);
  EXPECT_DOUBLE_EQ(full.alpha(), 0.5);
  EXPECT_FALSE(full.visible());
  EXPECT_DOUBLE_EQ(full.rotation(), 90);
  // Without props the fields keep their defaults, while the position still comes from the
  // placeholder's placement.
  const auto& bare = *widgets[1];
  EXPECT_EQ(bare.label, "");
  EXPECT_EQ(bare.count, 0);
  EXPECT_DOUBLE_EQ(bare.x(), 30);
  EXPECT_TRUE(bare.visible());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(PlaceholderTest, EachKindOfComponentReceivesItsStepsInItsOwnOrder) {
  auto page = showPage(
      R"({"depth": 1, "symbol": "Plain"}, {"depth": 2, "symbol": "Empty"},
         {"depth": 3, "symbol": "Waiting"})",
      placeholder("Plain", kWidget) + "," +
          placeholder("Empty", kPanel, R"(, "isController": true, "props": {"label": "empty"})") +
          "," +
          placeholder("Waiting", kPanel, R"(, "isController": true, "props": {"label": "waiting"})",
                      R"({"depth": 2, "symbol": "Inner"})") +
          "," + placeholder("Inner", kWidget) + ",");
  auto widget = childrenOf<Widget>(*page).at(0);
  // Props come before the stage for both kinds of component, so initWithStage can already use
  // them; that is why journal entries carry the label. A plain component has no "children" or
  // "wired" step.
  EXPECT_EQ(widget->steps, (std::vector<std::string>{"bounds", "params", "stage"}));
  auto panels = childrenOf<Panel>(*page);
  ASSERT_EQ(panels.size(), 2u);
  // Without a placeholder among its children a controller wires itself at once, before its
  // props and the stage; with one, after both.
  EXPECT_EQ(panels[0]->label, "empty");
  EXPECT_EQ(panels[0]->steps,
            (std::vector<std::string>{"bounds", "children", "wired", "params", "stage"}));
  EXPECT_EQ(panels[1]->label, "waiting");
  // The inner placeholder completes only once the controller is on the stage, so "wired" comes
  // last.
  EXPECT_EQ(panels[1]->steps,
            (std::vector<std::string>{"bounds", "children", "params", "stage", "wired"}));
}

TEST_F(PlaceholderTest, AControllerWiresOnceWhenItsLastDirectPlaceholderChildHasCompleted) {
  // Three placeholders among its children, and one more inside a plain clip above them.
  auto page =
      showPage(R"({"depth": 1, "symbol": "Exercise"})",
               placeholder("Exercise", kPanel, R"(, "isController": true)",
                           R"({"depth": 2, "symbol": "Item"}, {"depth": 3, "symbol": "Item"},
                     {"depth": 4, "symbol": "Item"}, {"depth": 5, "symbol": "Group"})") +
                   "," + placeholder("Item", kWidget) + "," + placeholder("Deep", kWidget) + "," +
                   R"("Group": {"frames": [{"place": [{"depth": 1, "symbol": "Deep"}]}]},)");
  auto panel = childrenOf<Panel>(*page).at(0);
  // Each of the three completions could trigger the wiring; one wiring in total shows that the
  // first two did not.
  EXPECT_EQ(panel->wirings, 1);
  // Each finished widget goes on top of the controller's children. The three items leave the
  // places between the drawing and the group, so the group drops to index 1 with the widgets above
  // it.
  EXPECT_EQ(panel->childrenWhenWired, (std::vector<std::string>{"platform.Shape", "platform.Clip",
                                                                kWidget, kWidget, kWidget}))
      << "wired at the third completion";
  EXPECT_EQ(panel->placeholdersBelowWhenWired, 1) << "the deeper placeholder was not waited for";
  // Index 1 is the group, as in the list above, although it was placed at depth 5.
  auto group = std::static_pointer_cast<platform::Container>(panel->childAt(1));
  EXPECT_EQ(group->childAt(0)->classInfo().fullName(), kWidget) << "replaced after the wiring";
}

TEST_F(PlaceholderTest, APagesPlaceholdersAreSetUpOutermostFirstAndDepthFirst) {
  auto page = showPage(
      R"({"depth": 1, "symbol": "Outer"}, {"depth": 2, "symbol": "Next"})",
      placeholder("Outer", kPanel, R"(, "isController": true, "props": {"label": "outer"})",
                  R"({"depth": 2, "symbol": "One"}, {"depth": 3, "symbol": "Two"})") +
          "," + placeholder("One", kWidget, R"(, "props": {"label": "one"})") + "," +
          placeholder("Two", kWidget, R"(, "props": {"label": "two"})") + "," +
          placeholder("Next", kWidget, R"(, "props": {"label": "next"})") + ",");
  // "outer" reaches the stage first, then its children complete one by one, and the second
  // completion wires it. Only then does its sibling "next" get its turn.
  EXPECT_EQ(testing::journal(), (std::vector<std::string>{"stage outer", "stage one", "stage two",
                                                          "wired outer", "stage next"}));
  EXPECT_EQ(childrenOf<Panel>(*page).size(), 1u);
  // The outer controller completes first and the widget of "Next" is added above it afterwards, so
  // the controller ends at the bottom.
  EXPECT_EQ(page->childIndex(*childrenOf<Panel>(*page).at(0)), 0) << "on top in completion order";
}

TEST_F(PlaceholderTest, APropOfTheWrongTypeIsReportedWhereItStandsAndTheOthersAreSet) {
  auto page = showPage(R"({"depth": 1, "symbol": "PH"})",
                       placeholder("PH", kWidget,
                                   R"(, "props": {"label": 5, "count": 3, "alpha": "half",
                                        "rotation": 90})") +
                           ",");
  // The place is spelled as a path into the movie's JSON: first frame and first script entry, both
  // counted from 0, then the name of the prop.
  const std::string at = "test.movie: /symbols/PH/frames/0/script/0/props/";
  // The errors come in key order, not in the order written: a JSON object of this library keeps
  // its keys sorted, so `alpha` is tried before `label`.
  EXPECT_EQ(errors_, (std::vector<std::string>{
                         at + "alpha: expected a value the prop \"alpha\" of test.Widget takes " +
                             "(type must be number, but is string)",
                         at + "label: expected a value the prop \"label\" of test.Widget takes " +
                             "(type must be string, but is number)"}));
  auto widgets = childrenOf<Widget>(*page);
  ASSERT_EQ(widgets.size(), 1u) << "the component takes its place";
  // In key order `count` lies between the two failing props and `rotation` after both, so both
  // being set shows that a failure does not stop the rest.
  EXPECT_EQ(widgets[0]->count, 3);
  EXPECT_DOUBLE_EQ(widgets[0]->rotation(), 90);
  EXPECT_TRUE(childrenOf<Placeholder>(*page).empty());
}

// A component whose own reading of its props fails.
class FussyWidget : public platform::Classed<FussyWidget, Widget> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.FussyWidget", &Widget::staticClassInfo());
    return info;
  }
  void initWithParams(const nlohmann::json& props) override {
    // The base reads the props first, so the label is already set when the exception leaves this
    // method.
    Widget::initWithParams(props);
    throw std::runtime_error("no speed given");
  }
};

TEST_F(PlaceholderTest, AComponentThatFailsOnItsPropsIsReportedAndStillTakesItsPlace) {
  // Must come before showPage, as the class is looked up by name while the page is being set up.
  registry_.registerClass<FussyWidget>("test.FussyWidget");
  auto page =
      showPage(R"({"depth": 1, "symbol": "PH"})",
               placeholder("PH", "test.FussyWidget", R"(, "props": {"label": "ant"})") + ",");
  // The exception belongs to no single prop, so the path ends at "props" and the exception's own
  // text closes the message.
  EXPECT_EQ(errors_, (std::vector<std::string>{
                         "test.movie: /symbols/PH/frames/0/script/0/props: expected props that "
                         "test.FussyWidget takes: no speed given"}));
  auto widgets = childrenOf<FussyWidget>(*page);
  ASSERT_EQ(widgets.size(), 1u);
  EXPECT_EQ(widgets[0]->label, "ant");
}

TEST_F(PlaceholderTest, AnUnknownKindIsReportedAndThePagesOtherPlaceholdersGoOn) {
  const std::string unknown = "vendel.tiravo.containers.games.robotsgame.RobotsGame";
  auto page = showPage(
      R"({"depth": 1, "symbol": "Missing"}, {"depth": 2, "symbol": "Waiting"},
         {"depth": 3, "symbol": "Known"})",
      placeholder("Missing", unknown) + "," +
          placeholder("Waiting", kPanel, R"(, "isController": true)",
                      R"({"depth": 2, "symbol": "Missing"})") +
          "," + placeholder("Known", kWidget) + ",");
  // The same symbol is placed twice, once on the page and once inside the controller, and each
  // placement reports its own failure.
  EXPECT_EQ(errors_, (std::vector<std::string>{"No class named \"" + unknown + "\" is available",
                                               "No class named \"" + unknown + "\" is available"}));
  ASSERT_EQ(childrenOf<Widget>(*page).size(), 1u);
  // Finds one, not two, because the controller's unfinished placeholder is not a direct child of
  // the page.
  auto stuck = childrenOf<Placeholder>(*page);
  ASSERT_EQ(stuck.size(), 1u);
  // The controller and the known widget were added on top, and their placeholders have gone, which
  // leaves this one at the bottom.
  EXPECT_EQ(page->childIndex(*stuck[0]), 0) << "it stays where it was";
  EXPECT_FALSE(stuck[0]->visible());
  // The controller itself was built and placed; only its wiring is missing, because its one
  // placeholder child never completes.
  EXPECT_EQ(childrenOf<Panel>(*page).at(0)->wirings, 0) << "a controller waits for it forever";
}

}  // namespace
}  // namespace vellin
