/*
 * Runs the board: a tap on an answer sets activeAnswer, and a tap on a slot tries to match it with
 * that answer. A match lends a clone to the slot, whose report can come back into solvableUpdated
 * while the match is still under way. The slots are not stored here but filtered from the
 * solvables on demand. Since disabling an answer also puts it down, the steps that may disable the
 * active one are followed by forgetPutDownActiveAnswer or a release.
 */
#include "course/containers/exercises/tap/TapTap.h"

#include <algorithm>

#include "course/containers/exercises/tap/TapAnswer.h"
#include "course/containers/exercises/tap/TapSlot.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace tiravo {

namespace {

constexpr double kFlightSeconds = 0.4;

template <class T>
std::shared_ptr<T> tappedOf(const std::vector<std::shared_ptr<T>>& list,
                            const platform::Event& event) {
  const auto found = std::find_if(list.begin(), list.end(), [&event](const auto& each) {
    return each.get() == event.target();
  });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

const platform::ClassInfo& TapTap::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.tap.TapTap",
                                        &TiravoExercise::staticClassInfo());
  return info;
}

const vellin::PropertyTable& TapTap::staticPropertyTable() {
  using vellin::PropertyTable;
  static const PropertyTable table(
      &TiravoExercise::staticPropertyTable(),
      {PropertyTable::setter("answersSettings", &TapTap::setAnswersSettings),
       PropertyTable::setter("slotsSettings", &TapTap::setSlotsSettings)});
  return table;
}

// Keeps the order of the solvables, which is what pairs slots with their records by position;
// solvables of other types are left out.
std::vector<std::shared_ptr<TapSlot>> TapTap::slots() const {
  std::vector<std::shared_ptr<TapSlot>> list;
  for (const auto& solvable : solvables) {
    if (auto slot = std::dynamic_pointer_cast<TapSlot>(solvable))
      list.push_back(std::move(slot));
  }
  return list;
}

void TapTap::initWithComponents() {
  TiravoExercise::initWithComponents();
  answers.clear();
  collectChildrenToVector(answers);
  for (std::size_t k = 0; k < answers.size(); ++k) {
    answers[k]->addEventListener(toolkit::ButtonEvent::CLICKED,
                                 platform::Listener::bind(this, &TapTap::answerSelected));
    // Answers beyond the last record keep the settings they have, and surplus records are ignored.
    if (k < _answersSettings.size())
      answers[k]->setSettings(_answersSettings[k]);
  }
  const auto all = slots();
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i]->addEventListener(toolkit::ButtonEvent::CLICKED,
                             platform::Listener::bind(this, &TapTap::slotSelected));
    if (i < _slotsSettings.size())
      all[i]->setSettings(_slotsSettings[i]);
  }
}

void TapTap::answerSelected(platform::Event& event) {
  auto answer = tappedOf(answers, event);
  if (!answer)
    return;
  // The tapped answer has already flipped itself. Tap A, and A becomes active; tap B, and A is put
  // down and B takes its place; tap B again, and it arrives deselected, so nothing stays active.
  releaseActiveAnswer();
  if (answer->isSelected())
    activeAnswer = answer;
}

void TapTap::releaseActiveAnswer() {
  if (!activeAnswer)
    return;
  activeAnswer->deselect();
  activeAnswer = nullptr;
}

void TapTap::forgetPutDownActiveAnswer() {
  if (activeAnswer && !activeAnswer->isSelected())
    activeAnswer = nullptr;
}

void TapTap::slotSelected(platform::Event& event) {
  auto slot = tappedOf(slots(), event);
  if (!activeAnswer || !slot)
    return;
  // Keeps the board alive through the reports and sounds below.
  auto self = shared_from_this();
  if (!slotMatchesWithAnswer(*slot, *activeAnswer)) {
    playSound(false);
    return;
  }
  matchAnswerWithSlot(activeAnswer, slot);
  // The match may already have cleared activeAnswer through solvableUpdated; the release accepts
  // null.
  releaseActiveAnswer();
  // The sound is read after the binding: a slot of several ids speaks the word of the
  // answer's id. The board never plays a completion sound.
  playAnswerSound(Completion::Open, AnswerOutcome::Right, slot->sound());
}

bool TapTap::slotMatchesWithAnswer(const TapSlot& slot, const TapAnswer& answer) const {
  return slot.hasID(answer.id);
}

void TapTap::matchAnswerWithSlot(const std::shared_ptr<TapAnswer>& answer,
                                 const std::shared_ptr<TapSlot>& slot) {
  auto clone = answer->getClone();
  clone->setX(answer->x());
  clone->setY(answer->y());
  addChild(clone);
  // The slot's report can lead to activeAnswer being nulled, and `answer` may be a reference to
  // it. The slot therefore takes its own copy, and `answer` is not read after this call.
  slot->bindWithAnswer(answer, clone);
  platform::Runtime::current().tweens().to(clone, kFlightSeconds,
                                           {{"x", slot->x()}, {"y", slot->y()}});
}

void TapTap::disableOrphans() {
  for (const auto& answer : answers) {
    if (answer->isOrphan)
      answer->disable();
  }
  for (const auto& slot : slots()) {
    if (slot->isOrphan)
      slot->disable();
  }
}

bool TapTap::solvableUpdated(ISolvable& solvable) {
  const bool solved = TiravoExercise::solvableUpdated(solvable);
  if (solved) {
    disableOrphans();
    // Answers with a single clone were already disabled by getClone when they gave it.
    for (const auto& answer : answers) {
      if (answer->hasMultiClones)
        answer->disable();
    }
    forgetPutDownActiveAnswer();
  }
  return solved;
}

void TapTap::showExerciseSolution() {
  // The decoys go first, so that the search below passes over them even if their id fits.
  disableOrphans();
  for (const auto& slot : slots()) {
    if (slot->isSolved())
      continue;
    // Giving its single clone disables an answer, which leaves the next slot to the next answer:
    // two slots of id 5 take two single answers of id 5 in turn, while one answer with several
    // clones can serve both.
    const auto fitting = std::find_if(answers.begin(), answers.end(), [&slot, this](const auto& a) {
      return !a->isDisabled() && slotMatchesWithAnswer(*slot, *a);
    });
    if (fitting != answers.end())
      matchAnswerWithSlot(*fitting, slot);
  }
  forgetPutDownActiveAnswer();
  TiravoExercise::showExerciseSolution();
}

void TapTap::hideExerciseSolution() {
  for (const auto& slot : slots())
    slot->enable();
  for (const auto& answer : answers)
    answer->enable();
  // No deselect is needed, since enable has just put every answer down.
  activeAnswer = nullptr;
  TiravoExercise::hideExerciseSolution();
}

void TapTap::refresh() {
  TiravoExercise::refresh();
  activeAnswer = nullptr;
}

void TapTap::destroy() {
  answers.clear();
  activeAnswer = nullptr;
  _answersSettings = nullptr;
  _slotsSettings = nullptr;
  platform::Runtime::current().tweens().killAll();
  TiravoExercise::destroy();
}

}  // namespace tiravo
