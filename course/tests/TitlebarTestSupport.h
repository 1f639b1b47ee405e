#pragma once

#include <memory>

#include "course/library/Library.h"
#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/movie/ClassRegistry.h"
#include "vellin/display/titlebar/QuitButton.h"
#include "vellin/tests/ScreenTestSupport.h"

namespace tiravo::testing {

// Where the quit button of the test drawing sits, on every look.
inline constexpr platform::Point kQuitButton{950, 50};

// The course title bar's four looks as the tests draw them: the empty bar, two lines, the
// storytime look and one line, with the quit button on every frame. Its text fields hold a
// text that the looks must replace.
inline std::shared_ptr<const platform::Timeline> titlebarArt() {
  const auto field = [] {
    auto made = platform::Factory::make<platform::TextField>();
    made->setText("?");
    return made;
  };
  platform::TimelineBuilder builder;
  const auto look = [&builder] {
    builder.frame().place(1, "bar", [] { return platform::testing::box(0, 0, 1024, 100); });
    vellin::testing::placeButton<vellin::QuitButton>(builder, 2,
                                                     {kQuitButton.x - 50, kQuitButton.y - 50});
  };
  look();
  look();
  builder.place(3, "section", field).place(4, "subtitle", field);
  look();
  builder.place(3, "book", [] { return platform::testing::box(20, 20, 60, 60); });
  look();
  builder.place(3, "title", field);
  return builder.build();
}

// Gives the catalogue's title bar, registered with the course's classes, the test drawing.
inline void linkTitlebarArt(platform::ClassRegistry& classes) {
  classes.linkTimeline(Library::TITLEBAR, titlebarArt());
}

}  // namespace tiravo::testing
