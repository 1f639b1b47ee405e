#pragma once

#include <memory>
#include <string>
#include <vector>

#include "course/interfaces/IExerciseDelegate.h"
#include "course/interfaces/ISolvable.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "toolkit/display/components/buttons/CoreButton.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// The base of the course's exercises. When it wires itself it takes its solvable items and
// its solution button (the tick toggle) from its direct children. Each report of an item sets
// the tick down when every item is solved and up otherwise; a press that brings the tick down
// shows the solution, one that brings it up starts the exercise over. It also plays the
// exercises' feedback: "correct.mp3" and "wrong.mp3", and a completion sound followed by
// "correct.mp3".
class TiravoExercise : public platform::Classed<TiravoExercise, vellin::ControllerWithPH>,
                       public IExerciseDelegate {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `isMute`, `isAudioPlayerDependent` and `soundOnComplete` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The flag, then every item, then the tick up.
  void activate() override;
  // The flag, then every item, then the tick disabled.
  void deactivate() override;
  // Solved when there is a tick and every item is solved; sets the tick to match. Without a
  // tick the exercise never counts as solved.
  bool solvableUpdated(ISolvable& solvable) override;

  // True: "correct.mp3" and "wrong.mp3" are never played.
  void setIsMute(bool value) { _isMute = value; }
  // True: hidden until the page audio first starts.
  void setIsAudioPlayerDependent(bool value) { _isAudioPlayerDependent = value; }
  // A sound of the shown movie played, before "correct.mp3", when an answer solves everything.
  void setSoundOnComplete(const std::string& value) { _soundOnComplete = value; }

  // Stops the feedback and completion sounds and puts the tick up; subclasses and items
  // restore the rest.
  void refresh() override;
  void destroy() override;

 protected:
  // Takes the items and the tick; subclasses call it first and then find their own parts.
  void initWithComponents() override;
  // Subclasses show their solution, then call this: every sound but the page audio stops.
  virtual void showExerciseSolution();
  // Subclasses restore their start state, then call this: every sound but the page audio stops.
  virtual void hideExerciseSolution();
  // "correct.mp3" for a right answer, "wrong.mp3" otherwise, stopping every other sound;
  // nothing when muted.
  void playSound(bool isCorrect = true);
  // The completion sound, then "correct.mp3" if it ends by itself.
  void playCompletionSound();
  // Whether a learner's answer solved the whole exercise, and whether it was right.
  enum class Completion { Open, SolvedNow };
  enum class AnswerOutcome { Wrong, Right };
  // The sound of a learner's answer: the completion sound when the answer solved the exercise
  // and there is one; otherwise, for a right answer with a sound of its item, that sound and
  // then "correct.mp3" if it ends by itself; otherwise the feedback sound.
  void playAnswerSound(Completion completion, AnswerOutcome outcome, const std::string& itemSound);

  std::shared_ptr<toolkit::CoreButton> solutionButton;
  std::vector<std::shared_ptr<ISolvable>> solvables;
  bool _isMute = false;
  bool _isAudioPlayerDependent = false;
  std::string _soundOnComplete;

 private:
  void audioPlayerPlaying(platform::Event& event);
  void solutionPressed(platform::Event& event);
  // Follows the page-audio player's start, or stops following it; nothing without a player.
  void listenToPlayer(platform::Listening listen);
  platform::Callback<void()> correctAfterwards();

  bool waitsForPlayer_ = false;
};

}  // namespace tiravo
