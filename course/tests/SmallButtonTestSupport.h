#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "course/display/components/buttons/ReturnButton.h"
#include "course/display/components/buttons/SolutionButton.h"
#include "course/display/components/buttons/SoundButton.h"
#include "platform/host/HeadlessHost.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/tests/MovieTestSupport.h"
#include "vellin/display/components/buttons/misc/ButtonIcon.h"

namespace tiravo::testing {

// A frame of a 50 by 50 face in `color`, with the icon clip over it when `withIcon`.
inline std::string faceFrame(const char* color, bool withIcon) {
  std::string frame = R"({"place": [{"depth": 1, "shape": [{"fill": {"color": ")" +
                      std::string(color) +
                      R"("}}, {"path": "M 0 0 L 50 0 L 50 50 L 0 50 L 0 0"}]})";
  if (withIcon)
    frame += R"(, {"depth": 2, "symbol": "Icon", "x": 10, "y": 10})";
  return frame + "]}";
}

// The small buttons drawn as the library draws them: the icon buttons with one face per state
// (up, down, disabled) and the one icon clip on each, whose frame 1 is the tick and frame 2 the
// arrow; the sound button with its two looks.
inline std::string smallButtonsMovie() {
  const auto iconButton = [](const char* className) {
    return R"({"class": ")" + std::string(className) + R"(", "frames": [)" +
           faceFrame("#40A50A", true) + ", " + faceFrame("#2E7A06", true) + ", " +
           faceFrame("#C8C8C8", true) + "]}";
  };
  return R"({"version": 1, "root": "SoundButton", "symbols": {
    "Icon": {"class": "vellin.display.components.buttons.misc.ButtonIcon", "frames": [
      {"place": [{"depth": 1, "shape": [{"fill": {"color": "#FFFFFF"}},
        {"path": "M 0 10 L 10 20 L 30 0 L 0 10"}]}]},
      {"place": [{"depth": 1, "shape": [{"fill": {"color": "#FFFFFF"}},
        {"path": "M 0 15 L 15 0 L 15 30 L 0 15"}]}]}]},
    "SolutionButton": )" +
         iconButton(SolutionButton::staticClassInfo().fullName().c_str()) +
         R"(, "ReturnButton": )" + iconButton(ReturnButton::staticClassInfo().fullName().c_str()) +
         R"(, "SoundButton": {"class": ")" + SoundButton::staticClassInfo().fullName() +
         R"(", "frames": [)" + faceFrame("#FE9F00", false) + ", " + faceFrame("#0091FB", false) +
         "]}}}";
}

// The small buttons made from their drawings through the class registry, placed on the stage
// at (100, 100), with the pointer pressed and released over them or away from them.
class SmallButtonFixture : public ::testing::Test {
 protected:
  static constexpr platform::Point kOver{125, 125};
  static constexpr platform::Point kAway{400, 400};

  SmallButtonFixture() {
    host_.runtime().setClasses(&registry_);
    registry_.registerClass<vellin::ButtonIcon>(vellin::ButtonIcon::staticClassInfo().fullName());
    registry_.registerClass<SolutionButton>(SolutionButton::staticClassInfo().fullName());
    registry_.registerClass<ReturnButton>(ReturnButton::staticClassInfo().fullName());
    registry_.registerClass<SoundButton>(SoundButton::staticClassInfo().fullName());
  }

  // A new instance of the button's symbol, not yet on the stage.
  template <class T>
  std::shared_ptr<T> make(const char* symbol) {
    auto button = std::dynamic_pointer_cast<T>(movie_->makeSymbol(symbol));
    EXPECT_NE(button, nullptr) << symbol;
    button->setX(100);
    button->setY(100);
    return button;
  }
  // The button made and put on the stage; every event of `type` it sends is counted in `sent`.
  template <class T>
  std::shared_ptr<T> place(const char* symbol, const char* type) {
    auto button = make<T>(symbol);
    button->addEventListener(type,
                             platform::Listener::function([this](platform::Event&) { ++sent; }));
    host_.stage().addChild(button);
    host_.settle();
    return button;
  }

  void press() {
    host_.pointerDown(kOver);
    host_.settle();
  }
  void release(platform::Point at = kOver) {
    host_.pointerUp(at);
    host_.settle();
  }
  void click() {
    press();
    release();
  }

  platform::HeadlessHost& host() { return host_; }

  int sent = 0;

 private:
  platform::ClassRegistry registry_;
  platform::HeadlessHost host_;
  std::shared_ptr<const platform::Movie> movie_ =
      platform::testing::buildMovie(smallButtonsMovie());
};

}  // namespace tiravo::testing
