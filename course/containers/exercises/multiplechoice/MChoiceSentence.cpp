/*
 * Turns taps on an item's choices into a solved flag and a report to the exercise. The choices
 * come from the display tree and the settings from a record, in either order; each arrival calls
 * assignSettings, which waits until it has both. A pick then runs through choiceSelected, which
 * marks the choice, judges the item, resets the other choices and reports last, so that the
 * delegate can already read the picked choice's sound and correctness.
 */
#include "course/containers/exercises/multiplechoice/MChoiceSentence.h"

#include <algorithm>

#include "course/containers/exercises/multiplechoice/MChoice.h"
#include "course/interfaces/IExerciseDelegate.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace tiravo {

const platform::ClassInfo& MChoiceSentence::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.exercises.multiplechoice.MChoiceSentence",
      &vellin::ControllerWithPH::staticClassInfo(), {"vendel.tiravo.interfaces.ISolvable"});
  return info;
}

void MChoiceSentence::initWithComponents() {
  ControllerWithPH::initWithComponents();
  // An engaged optional means that the children have been collected, even if there were none;
  // activate, deactivate, solve, reset and assignSettings test it before they touch the choices.
  choices.emplace();
  collectChildrenToVector(*choices);
  for (const auto& choice : *choices) {
    choice->addEventListener(toolkit::ButtonEvent::CLICKED,
                             platform::Listener::bind(this, &MChoiceSentence::choiceSelected));
  }
  assignSettings();
}

void MChoiceSentence::activate() {
  ControllerWithPH::activate();
  if (choices) {
    for (const auto& choice : *choices)
      choice->activate();
  }
}

void MChoiceSentence::deactivate() {
  ControllerWithPH::deactivate();
  if (choices) {
    for (const auto& choice : *choices)
      choice->deactivate();
  }
}

// Positions count from 1, so index 0 looks for 1 and index 2 for 3. The caller must have checked
// that correctChoices is set.
bool MChoiceSentence::isCorrectPosition(std::size_t index) const {
  const auto position = static_cast<std::int32_t>(index + 1);
  return std::find(correctChoices->begin(), correctChoices->end(), position) !=
         correctChoices->end();
}

void MChoiceSentence::assignSettings() {
  if (!choices || !correctChoices)
    return;
  // Advances at right choices alone: with right positions 2 and 4, the choice at index 1 takes
  // sound 0 and the one at index 3 takes sound 1. The order inside correctChoices plays no part,
  // and right choices beyond the end of the list get no sound here.
  std::size_t nextSound = 0;
  for (std::size_t i = 0; i < choices->size(); ++i) {
    auto& choice = *(*choices)[i];
    choice.isCorrect = isCorrectPosition(i);
    if (choice.isCorrect && correctSounds && nextSound < correctSounds->size())
      choice.sound = (*correctSounds)[nextSound++];
  }
}

void MChoiceSentence::choiceSelected(platform::Event& event) {
  const auto picked = std::find_if(choices->begin(), choices->end(), [&event](const auto& choice) {
    return choice.get() == event.target();
  });
  if (picked == choices->end())
    return;
  // Keeps the item alive to the end of the handler, even if the delegate drops the last other
  // reference to it.
  auto self = shared_from_this();
  selectedChoice = *picked;
  selectedChoice->indicateChoice();
  // Judged before the other choices are reset, from the state they had at the pick.
  _isSolved = correctChoicesSolved();
  resetChoices(selectedChoice.get());
  if (_isSolved)
    deactivate();
  if (auto delegate = _delegate.lock())
    delegate->solvableUpdated(*this);
}

bool MChoiceSentence::correctChoicesSolved() const {
  // Holds at once when no choice is right, so the first pick then solves the item.
  return std::all_of(choices->begin(), choices->end(),
                     [](const auto& choice) { return !choice->isCorrect || choice->isSolved; });
}

void MChoiceSentence::resetChoices(const MChoice* spared) {
  for (const auto& choice : *choices) {
    if (choice.get() != spared)
      choice->reset();
  }
}

void MChoiceSentence::solve() {
  deactivate();
  if (!choices || !correctChoices)
    return;
  for (std::size_t i = 0; i < choices->size(); ++i)
    (*choices)[i]->setView(isCorrectPosition(i));
}

void MChoiceSentence::reset() {
  if (choices) {
    for (const auto& choice : *choices) {
      choice->reset();
      choice->setView(false);
      choice->activate();
    }
  }
  _isSolved = false;
}

void MChoiceSentence::setSettings(const nlohmann::json& record) {
  // A missing `correctChoices` throws here, before any field has changed.
  correctChoices = record.at("correctChoices").get<std::vector<std::int32_t>>();
  if (record.contains("correctSounds")) {
    correctSounds = record.at("correctSounds").get<std::vector<std::string>>();
  } else {
    correctSounds.reset();
  }
  assignSettings();
}

std::string MChoiceSentence::selectedChoiceSound() const {
  return selectedChoice ? selectedChoice->sound : std::string();
}

bool MChoiceSentence::selectedChoiceIsCorrect() const {
  return selectedChoice && selectedChoice->isCorrect;
}

void MChoiceSentence::refresh() {
  ControllerWithPH::refresh();
  selectedChoice = nullptr;
  _isSolved = false;
}

void MChoiceSentence::destroy() {
  choices.reset();
  correctChoices.reset();
  selectedChoice = nullptr;
  _delegate.reset();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
