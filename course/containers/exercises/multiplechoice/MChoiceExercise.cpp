/*
 * Hands each sentence its settings, turns a reported pick into a sound, and passes showing and
 * hiding the solution on to the sentences. The base judges the whole page, while the sentence
 * tells whether the pick itself was right.
 */
#include "course/containers/exercises/multiplechoice/MChoiceExercise.h"

#include "course/containers/exercises/multiplechoice/MChoiceSentence.h"

namespace tiravo {

const platform::ClassInfo& MChoiceExercise::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.exercises.multiplechoice.MChoiceExercise",
      &TiravoExercise::staticClassInfo());
  return info;
}

const vellin::PropertyTable& MChoiceExercise::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &TiravoExercise::staticPropertyTable(),
      {vellin::PropertyTable::setter("settings", &MChoiceExercise::setSettings)});
  return table;
}

void MChoiceExercise::initWithComponents() {
  TiravoExercise::initWithComponents();
  // Pairs by position until the shorter list ends. A solvable of another kind is skipped but still
  // uses up its record.
  for (std::size_t i = 0; i < solvables.size() && i < _settings.size(); ++i) {
    if (auto item = std::dynamic_pointer_cast<MChoiceSentence>(solvables[i]))
      item->setSettings(_settings[i]);
  }
}

bool MChoiceExercise::solvableUpdated(ISolvable& solvable) {
  // Judged first, because the result decides which completion the sound is played for. A right
  // pick with other sentences still open gives Open and Right.
  const bool solved = TiravoExercise::solvableUpdated(solvable);
  // The reporting solvable must be an MChoiceSentence; any other makes this cast throw
  // std::bad_cast.
  const auto& item = dynamic_cast<const MChoiceSentence&>(solvable);
  playAnswerSound(solved ? Completion::SolvedNow : Completion::Open,
                  item.selectedChoiceIsCorrect() ? AnswerOutcome::Right : AnswerOutcome::Wrong,
                  item.selectedChoiceSound());
  return solved;
}

void MChoiceExercise::showExerciseSolution() {
  for (const auto& solvable : solvables) {
    // Solvables of other kinds are left as they are, here and when the solution is hidden.
    if (auto item = std::dynamic_pointer_cast<MChoiceSentence>(solvable))
      item->solve();
  }
  TiravoExercise::showExerciseSolution();
}

void MChoiceExercise::hideExerciseSolution() {
  for (const auto& solvable : solvables) {
    // Resets the sentence as a whole; no earlier picks are saved here to be put back.
    if (auto item = std::dynamic_pointer_cast<MChoiceSentence>(solvable))
      item->reset();
  }
  TiravoExercise::hideExerciseSolution();
}

void MChoiceExercise::destroy() {
  _settings = nullptr;
  TiravoExercise::destroy();
}

}  // namespace tiravo
