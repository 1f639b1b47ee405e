/*
 * Ties a slot to the answer whose clone it holds and tells the exercise whenever that changes.
 * Answer and clone are set and cleared together, which is why testing the clone is enough before
 * using the answer. Binding and unbinding both end in report, which does nothing once the weakly
 * held delegate is gone.
 */
#include "course/containers/exercises/tap/TapSlot.h"

#include <algorithm>

#include "course/containers/exercises/tap/TapAnswer.h"
#include "course/interfaces/IExerciseDelegate.h"

namespace tiravo {

const platform::ClassInfo& TapSlot::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.tap.TapSlot",
                                        &vellin::ButtonWithContent::staticClassInfo(),
                                        {"vendel.tiravo.interfaces.ISolvable"});
  return info;
}

void TapSlot::enable() {
  activate();
  unbindFromAnswer();
}

void TapSlot::disable() {
  deactivate();
}

void TapSlot::unbindFromAnswer() {
  // An empty slot sends no report, so enabling or refreshing it does not look like a change.
  if (!answerClone)
    return;
  answer->returnClone(answerClone);
  answer = nullptr;
  answerClone = nullptr;
  // Comes after the clearing, so that the delegate finds the slot empty.
  report();
}

void TapSlot::bindWithAnswer(std::shared_ptr<TapAnswer> newAnswer,
                             std::shared_ptr<platform::DisplayObject> clone) {
  answer = std::move(newAnswer);
  answerClone = std::move(clone);
  // A filled slot refuses further answers, so no clone is ever left on the page unheld.
  deactivate();
  report();
}

void TapSlot::report() {
  if (auto delegate = _delegate.lock())
    delegate->solvableUpdated(*this);
}

void TapSlot::setSettings(const nlohmann::json& record) {
  _id = record.value("id", 0u);
  _sound = record.value("sound", std::string());
  isOrphan = record.value("isOrphan", false);
  if (_id == 0) {
    ids = record.value("ids", std::vector<std::uint32_t>());
    sounds = record.value("sounds", std::vector<std::string>());
  }
}

std::string TapSlot::sound() const {
  if (!_sound.empty())
    return _sound;
  if (sounds.empty() || !answer)
    return {};
  // With ids {3, 7} and sounds {a, b}, answer 7 gives index 1 and so b. An id not listed gives
  // index 2, past the sounds, and so an empty name.
  const auto at = std::find(ids.begin(), ids.end(), answer->id);
  const auto index = static_cast<std::size_t>(at - ids.begin());
  return index < sounds.size() ? sounds[index] : std::string();
}

bool TapSlot::isSolved() const {
  return isOrphan || answerClone != nullptr;
}

bool TapSlot::hasID(std::uint32_t id) const {
  // A non-zero own id decides alone; the list counts only when it is 0.
  if (_id != 0)
    return _id == id;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void TapSlot::refresh() {
  ButtonWithContent::refresh();
  enable();
}

}  // namespace tiravo
