/*
 * Plays a row of clips in sequence and keeps the rows of a course from competing. A click starts
 * the first letter, and a callback on each letter's last frame moves current_ on to the next. Rows
 * find each other through a shared registry joined at construction, so a clicked row can finish or
 * reset the others. A row that is neither animating nor activated has been played; traceTakeOver
 * relies on that pairing.
 */
#include "course/containers/activities/tracing/LettersTraceController.h"

#include <algorithm>

#include "course/library/Library.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/Runtime.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

LettersTraceController::LettersTraceController() {
  registerController(*this);
}

LettersTraceController::~LettersTraceController() {
  unregisterController(*this);
}

const platform::ClassInfo& LettersTraceController::staticClassInfo() {
  static const platform::ClassInfo info(Library::LETTERS_TRACE_CONTROLLER,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& LettersTraceController::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::field("sound", &LettersTraceController::sound),
       vellin::PropertyTable::field("isAnimating", &LettersTraceController::isAnimating)});
  return table;
}

std::vector<LettersTraceController*>& LettersTraceController::controllers() {
  return platform::currentState<Registry>().controllers;
}

void LettersTraceController::registerController(LettersTraceController& controller) {
  // Keeps one entry per controller, so a takeover handles a row once and one erase is enough.
  if (!isRegistered(controller))
    controllers().push_back(&controller);
}

void LettersTraceController::unregisterController(const LettersTraceController& controller) {
  // A controller may go while the course ends, after the registry.
  if (auto* registry = platform::currentStateIfMade<Registry>())
    std::erase(registry->controllers, &controller);
}

bool LettersTraceController::isRegistered(const LettersTraceController& controller) {
  return std::find(controllers().begin(), controllers().end(), &controller) != controllers().end();
}

void LettersTraceController::traceTakeOver(const LettersTraceController& controller) {
  // A refresh or finish changes no registry, but walk a copy so that it never could matter.
  const auto registered = controllers();
  // The copy may outlast an entry, so isRegistered, which compares addresses, is asked before the
  // row's letters are read.
  for (auto* other : registered) {
    // One that is not ready yet has nothing to finish or refresh.
    if (other == &controller || !isRegistered(*other) || other->letters_.empty())
      continue;
    // A playing row has isAnimating set, and a played one was deactivated by its click; both are
    // finished. An untouched row is still activated and goes back to frame 1.
    if (other->isAnimating || !other->isActivated())
      other->finalize();
    else
      other->refresh();
  }
}

void LettersTraceController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  collectChildrenToVector(letters_);
  for (const auto& child : children())
    platform::Clip::stopAll(*child);
  installLetterCallbacks();
  current_ = 0;
  activate();
}

platform::Listener LettersTraceController::clickListener() {
  return platform::Listener::bind(this, &LettersTraceController::clicked);
}

void LettersTraceController::activate() {
  ControllerWithPH::activate();
  addEventListener(platform::PointerEvent::CLICK, clickListener());
  setHandCursor(true);
}

void LettersTraceController::deactivate() {
  ControllerWithPH::deactivate();
  removeEventListener(platform::PointerEvent::CLICK, clickListener());
  setHandCursor(false);
}

void LettersTraceController::clicked(platform::Event&) {
  if (letters_.empty()) {
    log("a letters-trace controller holds no letter to play");
    return;
  }
  // Comes before playing so that a second tap cannot start the sequence again; the row stays this
  // way after its last letter.
  deactivate();
  isAnimating = true;
  letters_[current_]->play();
  traceTakeOver(*this);
  if (!sound.empty())
    vellin::AudioManager::loadSound(sound);
}

void LettersTraceController::letterFinished() {
  letters_[current_]->stop();
  // With three letters, current_ goes 0, 1, 2 and each step plays a letter; at 3 the row is done
  // and the index returns to 0, keeping it valid for the next click.
  ++current_;
  if (current_ < letters_.size()) {
    letters_[current_]->play();
    return;
  }
  // Done: the row stays deactivated until a refresh.
  isAnimating = false;
  current_ = 0;
}

void LettersTraceController::installLetterCallbacks() {
  for (const auto& letter : letters_) {
    // Callback frames count from 0 while gotoAndStop counts from 1: the last frame of a 40-frame
    // letter is 39 here and 40 in finalize.
    letter->setFrameCallback(
        letter->numFrames() - 1,
        platform::Callback<void()>::bind(this, &LettersTraceController::letterFinished));
  }
}

void LettersTraceController::removeLetterCallbacks() {
  for (const auto& letter : letters_)
    letter->setFrameCallback(letter->numFrames() - 1, {});
}

void LettersTraceController::finalize() {
  isAnimating = false;
  current_ = 0;
  deactivate();
  // Must precede the jump to the last frames: reaching one with its callback in place could run
  // letterFinished and start another letter.
  removeLetterCallbacks();
  for (const auto& letter : letters_)
    letter->gotoAndStop(letter->numFrames());
}

void LettersTraceController::refresh() {
  ControllerWithPH::refresh();
  if (letters_.empty())
    return;
  for (const auto& letter : letters_)
    letter->gotoAndStop(1);
  // Needed because finalize takes the callbacks away; without them a replay would stay on its
  // first letter.
  installLetterCallbacks();
  isAnimating = false;
  current_ = 0;
  activate();
}

void LettersTraceController::destroy() {
  // Goes through letters_, so it has to run before the vector is cleared. The destructor
  // unregisters once more, which does nothing if the entry is already gone.
  removeLetterCallbacks();
  letters_.clear();
  unregisterController(*this);
  ControllerWithPH::destroy();
}

}  // namespace tiravo
