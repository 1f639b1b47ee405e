#pragma once

#include <memory>
#include <string>

#include "course/display/screens/TiravoQuitScreen.h"
#include "course/display/titlebar/TiravoTitlebar.h"
#include "course/library/Library.h"
#include "course/props/TiravoProps1a.h"
#include "course/tests/TitlebarTestSupport.h"
#include "platform/movie/ClassRegistry.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/utils/AppPropsManager.h"

// The installed course in small, as the end-to-end test and the movie-change benchmark write
// it: the engine's and the course's classes, the engine tests' movie classes and bar, the test
// drawing of the course's title bar, the course's application sheet, and the files of the
// install tree.
namespace vellin::engine {

inline constexpr const char* kHome = "externalSWF/root.movie";
inline constexpr const char* kUnit = "externalSWF/{Unit 3}/root.movie";
inline constexpr const char* kLibraryFile = "library.movie";

// The component library file: the course's catalogue, and the widget's drawing.
inline constexpr const char* kLibraryMovie = R"({"version": 1, "root": "Catalogue", "symbols": {
  "Catalogue": {"class": "vendel.tiravo.library.Library", "frames": [{}]},
  "Widget": {"class": "test.Widget", "frames": [{"place": [{"depth": 1, "shape": [
    {"fill": {"color": "#336699"}}, {"path": "M 0 0 L 50 0 L 50 50 L 0 50 L 0 0"}]}]}]}}})";

inline std::string activity(int number) {
  return "externalSWF/{Unit 3}/Activity " + std::to_string(number) + "/root.movie";
}

// An activity of three pages, each with `placeholders` placeholders for a widget "w", ten
// to a row.
inline std::string activityMovie(int placeholders) {
  std::string placements;
  for (int i = 0; i < placeholders; ++i) {
    placements += R"(, {"depth": )" + std::to_string(i + 2) + R"(, "x": )" +
                  std::to_string(i % 10 * 60) + R"(, "y": )" + std::to_string(i / 10 * 60) +
                  R"(, "symbol": "PH"})";
  }
  return testing::contentMovie(3, "", placements,
                               R"(, "PH": {"class": "vellin.library.Placeholder", "frames": [{
                                   "place": [{"depth": 1, "shape": )" +
                                   testing::rectangle(50, 50) + R"(}],
                                   "script": [{"call": "setup", "kind": "test.Widget",
                                               "props": {"label": "w"}}]}]})");
}

// Registers what the course's movies and library name: the engine's classes, the course's
// catalogue and title bar with the tests' drawing for it, then the test movie classes, with the
// test bar under the catalogue's name.
inline void registerClasses(platform::ClassRegistry& classes) {
  registerEngineClasses(classes);
  classes.registerByOwnNames<tiravo::Library, tiravo::TiravoTitlebar, tiravo::TiravoQuitScreen>();
  classes.registerClass<testing::Widget>(testing::kWidget);
  classes.registerClass<testing::MovieProps>("test.MovieProps");
  classes.registerClass<testing::TestSWF>("test.SWF");
  tiravo::testing::linkTitlebarArt(classes);
  classes.registerClass<testing::TestButtonBar>(tiravo::Library::BUTTONBAR);
  classes.linkTimeline(tiravo::Library::BUTTONBAR, testing::TestButtonBar::art());
}

// Installs the course's application sheet, running installed.
inline void installSheet() {
  AppPropsManager::setPropsObject(std::make_shared<tiravo::TiravoProps1a>());
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, "app:");
}

}  // namespace vellin::engine
