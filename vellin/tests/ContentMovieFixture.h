#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/library/Library.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/files/AddressResolver.h"
#include "platform/movie/MovieLoader.h"
#include "platform/movie/ScriptTarget.h"
#include "toolkit/display/behaviours/interfaces/IAnimationBehaviour.h"
#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/display/buttonbar/ButtonBar.h"
#include "vellin/display/buttonbar/buttons/ButtonBarButton.h"
#include "vellin/events/ButtonBarEvent.h"
#include "vellin/interfaces/IAudioPlayer.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/swf/ExternalSWF.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/NavigationManager.h"
#include "vellin/utils/PropsRecord.h"

namespace vellin::testing {

// A content movie's own sheet, as the test movies place it on their first frame.
class MovieProps : public platform::Classed<MovieProps, toolkit::CoreMC>,
                   public IProps,
                   public platform::ScriptTarget {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.MovieProps", &toolkit::CoreMC::staticClassInfo(),
                                          {"vellin.interfaces.IProps"});
    return info;
  }
  MovieProps() : fields_("MovieProps") {
    fields_.variable("homeDisabled", false)
        .variable("backDisabled", false)
        .variable("refreshDisabled", false)
        .variable("audio");
  }
  PropValue getProp(const std::string& prop) const override { return fields_.get(prop); }
  void setProp(const std::string& prop, PropValue value) override {
    fields_.set(prop, std::move(value));
  }
  bool setProp(const std::string& key, const nlohmann::json& value) override {
    if (value.is_boolean()) {
      fields_.set(key, value.get<bool>());
    } else {
      PropValue::List tracks;
      for (const auto& track : value)
        tracks.push_back(track.is_string() ? PropValue(track.get<std::string>()) : PropValue());
      fields_.set(key, std::move(tracks));
    }
    return true;
  }

 private:
  PropsRecord fields_;
};

// The title bar a content movie takes from the catalogue.
class TestTitlebar : public platform::Classed<TestTitlebar, toolkit::CoreMC>,
                     public ILibraryComponent {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Titlebar", &toolkit::CoreMC::staticClassInfo(),
                                          {"vellin.interfaces.ILibraryComponent"});
    return info;
  }
};

// A content movie's document class, as the course's adds its title bar before the engine's
// components. It notes every frame it arrives at and every activation.
class TestSWF : public platform::Classed<TestSWF, ExternalSWF> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.SWF", &ExternalSWF::staticClassInfo());
    return info;
  }
  TestSWF() {
    for (int index = 0; index < numFrames(); ++index) {
      setFrameCallback(index, platform::Callback<void()>::owned(
                                  *this, [this, index] { framesShown.push_back(index + 1); }));
    }
  }

  void activate() override {
    ExternalSWF::activate();
    ++activations;
  }

  // The frames shown since the last call.
  std::vector<int> takeFramesShown() { return std::exchange(framesShown, {}); }
  bool runsByItself() const { return isIndividual; }
  IButtonBar* ownBar() const { return buttonBar.get(); }
  const IProps* sheet() const { return props.get(); }

  std::vector<int> framesShown;
  int activations = 0;

 protected:
  void initComponents() override {
    titleBar = LibraryManager::getObject(tiravo::Library::TITLEBAR);
    addChild(std::dynamic_pointer_cast<platform::DisplayObject>(titleBar));
    ExternalSWF::initComponents();
  }
};

// Which bar buttons are in view: each button's animation notes it.
class ShownAnimation final : public toolkit::IAnimationBehaviour {
 public:
  explicit ShownAnimation(bool& shown) : shown_(shown) {}
  void animateIn() override { shown_ = true; }
  void animateOut() override { shown_ = false; }
  void reset() override {}

 private:
  bool& shown_;
};

class TestBarButton : public platform::Classed<TestBarButton, ButtonBarButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.BarButton", &ButtonBarButton::staticClassInfo());
    return info;
  }
  TestBarButton() { animation = std::make_shared<ShownAnimation>(shown); }

  bool shown = false;
};

// The page-audio player: what it is told goes to the journal.
class FakeAudioPlayer : public platform::Classed<FakeAudioPlayer, toolkit::CoreMC>,
                        public IAudioPlayer {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.AudioPlayer", &toolkit::CoreMC::staticClassInfo());
    return info;
  }
  void playAudio() override {}
  void pauseAudio() override {}
  void stopAudio() override { journal().push_back("player stopped"); }
  void setSource(const std::string& value) override { journal().push_back("player " + value); }
  std::int32_t progress() const override { return 0; }
  void deactivate() override {
    CoreMC::deactivate();
    journal().push_back("player closed");
  }
};

// Makes a player the sound manager's, with a sound of its own listed, so that every stop of
// all sounds reaches it as "player stopped".
inline std::shared_ptr<FakeAudioPlayer> listenForStops() {
  auto player = platform::Factory::make<FakeAudioPlayer>();
  AudioManager::setAudioPlayer(player);
  AudioManager::loadSound("track.mp3", false, false, false, /*belongsToPlayer=*/true);
  return player;
}

// The course's bar as the tests have it: one button per identifier, the audio player's
// last, and it applies the buttons it works out for a movie.
class TestButtonBar : public platform::Classed<TestButtonBar, ButtonBar> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.ButtonBar", &ButtonBar::staticClassInfo());
    return info;
  }
  TestButtonBar() { buttonsOrder.push_back(ButtonBarButtons::AUDIOPLAYER); }

  // The bar's symbol: its eight buttons, bottom first.
  static std::shared_ptr<const platform::Timeline> art() {
    platform::TimelineBuilder builder;
    builder.frame();
    for (int depth = 1; depth <= 8; ++depth)
      builder.place(depth, "button", [] { return platform::Factory::make<TestBarButton>(); });
    return builder.build();
  }

  std::vector<std::int32_t> setupWithSWF(const IExternalSWF& movie) override {
    auto list = ButtonBar::setupWithSWF(movie);
    setActiveButtons(list);
    setups.push_back(movie.path());
    return list;
  }

  // The identifiers of the buttons in view, in identifier order.
  std::vector<std::int32_t> shownButtons() const {
    std::vector<std::int32_t> shown;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (dynamic_cast<const TestBarButton&>(*buttons[i]).shown)
        shown.push_back(buttonsOrder[i]);
    }
    return shown;
  }
  // Sends the bar's event for the button, as a click on it would.
  void use(std::int32_t button) {
    ButtonBarEvent interaction(ButtonBarEvent::BUTTON_INTERACTION,
                               ButtonBarEvent::Interaction{button, false});
    dispatchEvent(interaction);
  }

  // The paths of the movies the bar was set up from.
  std::vector<std::string> setups;
};

// Content movies written by the test: frame 1 holds the props object with the given calls,
// page p is a page clip named "page<p>". `pagePlacements` are further placements of every page,
// with `extraSymbols` beside them.
inline std::string contentMovie(int pages, const std::string& propsCalls = "",
                                const std::string& pagePlacements = "",
                                const std::string& extraSymbols = "") {
  std::string frames = R"({"place": [{"depth": 1, "symbol": "Props"}]})";
  std::string pageSymbols;
  for (int page = 1; page <= pages; ++page) {
    const auto name = "page" + std::to_string(page);
    frames +=
        R"(, {"place": [{"depth": 1, "symbol": ")" + name + R"(", "name": ")" + name + R"("}]})";
    pageSymbols +=
        R"(, ")" + name +
        R"(": {"class": "vellin.display.components.Page", "frames": [{"place": [{"depth": 1, "shape": )" +
        rectangle(1024, 700) + "}" + pagePlacements + "]}]}";
  }
  return R"({"version": 1, "root": "Main", "symbols": {"Main": {"class": "test.SWF", "frames": [)" +
         frames + R"(]}, "Props": {"class": "test.MovieProps", "frames": [{"script": [)" +
         propsCalls + "]}]}" + pageSymbols + extraSymbols + "}}";
}

// The props calls of a movie that switches the given buttons off ("homeDisabled", ...).
inline std::string disabling(std::initializer_list<const char*> keys) {
  std::string calls;
  for (const char* key : keys) {
    calls += std::string(calls.empty() ? "" : ", ") + R"({"call": "setProp", "key": ")" + key +
             R"(", "value": true})";
  }
  return calls;
}

// The test library with the test movie classes, the bar and the title bar registered under
// the catalogue's names.
class ContentMovieTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    registry_.registerClass<MovieProps>("test.MovieProps");
    registry_.registerClass<TestSWF>("test.SWF");
    registry_.registerClass<TestTitlebar>(tiravo::Library::TITLEBAR);
    registry_.registerClass<TestButtonBar>(tiravo::Library::BUTTONBAR);
    registry_.linkTimeline(tiravo::Library::BUTTONBAR, TestButtonBar::art());
    resolver_.emplace(platform::CourseRoot(root_));
  }

  // Writes a content movie below the content folder ("" for the home movie).
  void writeMovie(const std::string& folders, const std::string& movie) {
    write("course/externalSWF/" + folders + (folders.empty() ? "" : "/") + "root.movie", movie);
  }

  // Loads a content movie as the application's load manager does, with its address.
  std::shared_ptr<TestSWF> loadMovie(
      const std::string& address, platform::AddressForm form = platform::AddressForm::Application) {
    platform::MovieLoader loader(*resolver_, host_->files(), form);
    std::optional<platform::MovieLoadResult> answer;
    loader.load(address, platform::ClassDomain::Own,
                [&answer](platform::MovieLoadResult result) { answer = std::move(result); });
    host_->settle();
    EXPECT_TRUE(answer && answer->ok()) << (answer ? answer->error : "no answer");
    if (!answer || !answer->ok())
      return nullptr;
    auto movie = std::dynamic_pointer_cast<TestSWF>(answer->main);
    movie->setLoaderURL(answer->movie->address());
    movie->takeFramesShown();  // frame 1, on which it was made
    return movie;
  }

  std::optional<platform::AddressResolver> resolver_;
};

// A small course inside the application: the home movie, the lesson menu of unit 3 with four
// activities of three pages each, and a master container on the stage with the library loaded.
// The activities' pages hold one component each.
class CourseTreeTest : public ContentMovieTest {
 protected:
  static constexpr const char* kHome = "externalSWF/root.movie";
  static constexpr const char* kUnit = "externalSWF/{Unit 3}/root.movie";

  static std::string activity(int number) {
    return "externalSWF/{Unit 3}/Activity " + std::to_string(number) + "/root.movie";
  }

  void SetUp() override {
    ContentMovieTest::SetUp();
    writeMovie("", contentMovie(1, disabling({"homeDisabled", "backDisabled", "refreshDisabled"})));
    writeMovie("{Unit 3}", contentMovie(1, disabling({"refreshDisabled"})));
    for (int number = 1; number <= 4; ++number) {
      writeMovie("{Unit 3}/Activity " + std::to_string(number),
                 contentMovie(3, "", R"(, {"depth": 2, "symbol": "PH"})",
                              R"(, "PH": {"class": "vellin.library.Placeholder", "frames": [{
                                  "place": [{"depth": 1, "shape": )" +
                                  rectangle(50, 50) + R"(}],
                                  "script": [{"call": "setup", "kind": "test.Widget",
                                              "props": {"label": "w"}}]}]})"));
    }
    loadLibrary();
  }

  // Makes the master container (of the given class) and puts it on the stage.
  template <class Container>
  std::shared_ptr<Container> openContainer() {
    auto container = platform::Factory::make<Container>();
    stage().addChild(container);
    container_ = container;
    return container;
  }

  // Asks for the movie and lets the host run until it has activated.
  void go(const std::string& path) {
    NavigationManager::loadSWFWithPath(path);
    host_->settle();
  }

  // The movie the container shows, or null.
  std::shared_ptr<TestSWF> shown() const { return container_->getFirstChildOfType<TestSWF>(); }
  std::string shownPath() const {
    auto movie = shown();
    return movie ? movie->path() : "(none)";
  }
  TestButtonBar& bar() const { return *container_->getLastChildOfType<TestButtonBar>(); }

  std::shared_ptr<toolkit::CoreMC> container_;
};

}  // namespace vellin::testing
