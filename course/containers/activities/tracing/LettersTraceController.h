#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/display/Clip.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// A row of letter-writing clips that one tap plays one after another, each from the frame it
// stands on (frame 1) to its last frame, while the sound is spoken once. A played row no longer
// reacts until the page is refreshed. Tapping one row finishes every other row that is playing
// or has played. Props: `sound` (a file of the shown movie's sound folder) and `isAnimating`.
class LettersTraceController
    : public platform::Classed<LettersTraceController, vellin::ControllerWithPH> {
 public:
  // Joins the registry of live controllers.
  LettersTraceController();
  // Leaves the registry, also when freed without destroy.
  ~LettersTraceController() override;

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Appends the controller unless it is registered. (`register` is a reserved word in C++.)
  static void registerController(LettersTraceController& controller);
  // Removes the controller if it is registered.
  static void unregisterController(const LettersTraceController& controller);
  static bool isRegistered(const LettersTraceController& controller);
  // Every other ready controller, in registry order: finished if it is playing or has played
  // (it is then no longer active), otherwise refreshed.
  static void traceTakeOver(const LettersTraceController& controller);

  // Listens for clicks on the whole controller and shows the hand cursor; once only.
  void activate() override;
  void deactivate() override;
  // Shows every letter on its last frame, stopped, and stops reacting to taps.
  void finalize();
  // Every letter back on frame 1, stopped, and the row tappable again. Sounds are left alone.
  void refresh() override;
  void destroy() override;

  // True from a tap until the last letter has been drawn.
  bool isAnimating = false;
  // Spoken on a tap; none: the row plays in silence.
  std::string sound;

 protected:
  // Collects the letters, stops every clip below the controller, watches each letter's last
  // frame and becomes tappable.
  void initWithComponents() override;

 private:
  void clicked(platform::Event& event);
  // The playing letter arrived at its last frame: the next one plays, or the row is done.
  void letterFinished();
  void installLetterCallbacks();
  void removeLetterCallbacks();
  platform::Listener clickListener();

  // Controllers take themselves out when destroyed or freed, so the pointers never dangle. The
  // registry is kept for the running course.
  struct Registry {
    std::vector<LettersTraceController*> controllers;
  };
  static std::vector<LettersTraceController*>& controllers();

  std::vector<std::shared_ptr<platform::Clip>> letters_;
  std::size_t current_ = 0;
};

}  // namespace tiravo
