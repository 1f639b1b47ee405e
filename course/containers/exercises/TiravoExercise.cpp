/*
 * Links a set of solvable items to one solution button and plays the sounds that answer the
 * learner. Wiring makes the exercise the delegate of its items; their reports arrive in
 * solvableUpdated, which sets the button, while presses of the button lead to showing or hiding
 * the solution. Feedback goes through playAnswerSound, which picks one of three sounds and may
 * chain the right-answer sound after it. The button is optional, so code that uses it tests it
 * first.
 */
#include "course/containers/exercises/TiravoExercise.h"

#include "course/library/Library.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kCorrectSound = "correct.mp3";
constexpr const char* kWrongSound = "wrong.mp3";

}  // namespace

const platform::ClassInfo& TiravoExercise::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.TiravoExercise",
                                        &vellin::ControllerWithPH::staticClassInfo(),
                                        {"vendel.tiravo.interfaces.IExerciseDelegate"});
  return info;
}

const vellin::PropertyTable& TiravoExercise::staticPropertyTable() {
  using vellin::PropertyTable;
  static const PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {PropertyTable::setter("isMute", &TiravoExercise::setIsMute),
       PropertyTable::setter("isAudioPlayerDependent", &TiravoExercise::setIsAudioPlayerDependent),
       PropertyTable::setter("soundOnComplete", &TiravoExercise::setSoundOnComplete)});
  return table;
}

void TiravoExercise::initWithComponents() {
  ControllerWithPH::initWithComponents();
  solvables.clear();
  collectChildrenToVector(solvables);
  // Shares ownership with the exercise while pointing at its delegate base, so no second owner is
  // created. shared_from_this needs an exercise already held by a shared_ptr, so this cannot move
  // into a constructor.
  const std::shared_ptr<IExerciseDelegate> self(shared_from_this(),
                                                static_cast<IExerciseDelegate*>(this));
  for (const auto& solvable : solvables)
    solvable->setDelegate(self);

  // The tick is known by its catalogue name: any class the catalogue places under it will do.
  solutionButton = nullptr;
  for (const auto& child : children()) {
    if (!child->classInfo().isOrDerivesFrom(Library::SOLUTION_BUTTON))
      continue;
    // The catalogue check does not guarantee the C++ type; when the cast gives null, the search
    // goes on with the next child.
    solutionButton = std::dynamic_pointer_cast<toolkit::CoreButton>(child);
    if (solutionButton)
      break;
  }
  if (solutionButton) {
    solutionButton->addEventListener(
        toolkit::ButtonEvent::PRESSED,
        platform::Listener::bind(this, &TiravoExercise::solutionPressed));
  }

  // Read once, here: setting the property after wiring neither hides the exercise nor starts the
  // wait.
  if (_isAudioPlayerDependent) {
    setVisible(false);
    listenToPlayer(platform::Listening::On);
  }
}

void TiravoExercise::listenToPlayer(platform::Listening listen) {
  auto player = std::dynamic_pointer_cast<toolkit::CoreMC>(vellin::AudioManager::audioPlayer());
  if (!player)
    return;
  const auto listener = platform::Listener::bind(this, &TiravoExercise::audioPlayerPlaying);
  if (listen == platform::Listening::On) {
    player->addEventListener(toolkit::MediaPlayerEvent::STARTED_PLAYING, listener);
  } else {
    player->removeEventListener(toolkit::MediaPlayerEvent::STARTED_PLAYING, listener);
  }
  // Records whether a listener is attached, so destroy knows if there is one to take off.
  waitsForPlayer_ = listen == platform::Listening::On;
}

void TiravoExercise::audioPlayerPlaying(platform::Event&) {
  // The first start is enough; later starts of the player no longer touch the visibility.
  listenToPlayer(platform::Listening::Off);
  setVisible(true);
}

void TiravoExercise::activate() {
  ControllerWithPH::activate();
  for (const auto& solvable : solvables)
    solvable->activate();
  if (solutionButton)
    solutionButton->setState(toolkit::ButtonState::UP);
}

void TiravoExercise::deactivate() {
  ControllerWithPH::deactivate();
  for (const auto& solvable : solvables)
    solvable->deactivate();
  if (solutionButton)
    solutionButton->setState(toolkit::ButtonState::DISABLED);
}

void TiravoExercise::solutionPressed(platform::Event&) {
  const auto* state = solutionButton ? solutionButton->state() : nullptr;
  // The state is read after the press has changed it, so DOWN means this press asked for the
  // solution. Other states, such as DISABLED, do nothing.
  if (state == &toolkit::ButtonState::DOWN) {
    showExerciseSolution();
  } else if (state == &toolkit::ButtonState::UP) {
    hideExerciseSolution();
  }
}

void TiravoExercise::showExerciseSolution() {
  vellin::AudioManager::stopAll(/*ignorePlayer=*/true);
}

void TiravoExercise::hideExerciseSolution() {
  vellin::AudioManager::stopAll(/*ignorePlayer=*/true);
}

bool TiravoExercise::solvableUpdated(ISolvable&) {
  if (!solutionButton)
    return false;
  // All items are asked again, so it does not matter which one reported. If the second of three is
  // unsolved, the third is not asked, the button goes up and the result is false. With an empty
  // list the result would be true.
  bool solved = true;
  for (const auto& solvable : solvables) {
    if (!solvable->isSolved()) {
      solved = false;
      break;
    }
  }
  solutionButton->setState(solved ? toolkit::ButtonState::DOWN : toolkit::ButtonState::UP);
  return solved;
}

void TiravoExercise::playSound(bool isCorrect) {
  // Mutes the two feedback sounds alone; completion and item sounds do not pass through here.
  if (_isMute)
    return;
  vellin::AudioManager::loadSound(isCorrect ? kCorrectSound : kWrongSound, true, true,
                                  /*isGlobal=*/true);
}

platform::Callback<void()> TiravoExercise::correctAfterwards() {
  // Going through playSound means isMute is checked when the preceding sound ends, not when it
  // starts.
  return platform::Callback<void()>::owned(*this, [this] { playSound(); });
}

void TiravoExercise::playCompletionSound() {
  vellin::AudioManager::loadSound(_soundOnComplete, true, true, false, false, correctAfterwards());
}

void TiravoExercise::playAnswerSound(Completion completion, AnswerOutcome outcome,
                                     const std::string& itemSound) {
  const bool isCorrect = outcome == AnswerOutcome::Right;
  // The order of the tests sets the priority. A solving answer with a completion sound plays that,
  // even if the item has its own sound. An open exercise with a right answer and "cat.mp3" plays
  // "cat.mp3", then "correct.mp3"; a wrong answer ignores "cat.mp3" and plays "wrong.mp3".
  if (completion == Completion::SolvedNow && !_soundOnComplete.empty()) {
    playCompletionSound();
  } else if (isCorrect && !itemSound.empty()) {
    vellin::AudioManager::loadSound(itemSound, true, true, false, false, correctAfterwards());
  } else {
    playSound(isCorrect);
  }
}

void TiravoExercise::refresh() {
  ControllerWithPH::refresh();
  vellin::AudioManager::stop(kCorrectSound, true);
  vellin::AudioManager::stop(kWrongSound, true);
  if (solutionButton)
    solutionButton->setState(toolkit::ButtonState::UP);
  if (!_soundOnComplete.empty())
    vellin::AudioManager::stop(_soundOnComplete);
}

void TiravoExercise::destroy() {
  // The listener is bound to this exercise and sits on a player that lives outside it, so it is
  // removed before the teardown.
  if (waitsForPlayer_)
    listenToPlayer(platform::Listening::Off);
  vellin::AudioManager::stop(kCorrectSound, true);
  vellin::AudioManager::stop(kWrongSound, true);
  if (!_soundOnComplete.empty())
    vellin::AudioManager::stop(_soundOnComplete);
  solvables.clear();
  solutionButton = nullptr;
  ControllerWithPH::destroy();
}

}  // namespace tiravo
