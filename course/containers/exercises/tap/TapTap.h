#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/exercises/TiravoExercise.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"

namespace tiravo {

class TapAnswer;
class TapSlot;

// A tap-to-match board. The learner picks up an answer, then taps a slot: a slot that takes
// the answer receives a clone of it, flown from the answer in 0.4 s, speaks its word and then
// "correct.mp3"; any other slot plays "wrong.mp3" and the answer stays picked up. The answers
// take their records of `answersSettings` and the slots theirs of `slotsSettings`, by
// position. Its solution flies a fitting clone into every open slot.
class TapTap : public platform::Classed<TapTap, TiravoExercise> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `answersSettings` and `slotsSettings` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The base's rule; once solved, the decoys and the answers with several clones are turned
  // off.
  bool solvableUpdated(ISolvable& solvable) override;
  void setAnswersSettings(const nlohmann::json& value) { _answersSettings = value; }
  void setSlotsSettings(const nlohmann::json& value) { _slotsSettings = value; }
  // The base's, and nothing is picked up; the answers and slots restore themselves.
  void refresh() override;
  // Also stops every tween and delayed call of the application, the flights included.
  void destroy() override;

 protected:
  void initWithComponents() override;
  void showExerciseSolution() override;
  void hideExerciseSolution() override;
  bool slotMatchesWithAnswer(const TapSlot& slot, const TapAnswer& answer) const;

  std::vector<std::shared_ptr<TapAnswer>> answers;
  // The picked-up answer, always a selected one.
  std::shared_ptr<TapAnswer> activeAnswer;
  nlohmann::json _answersSettings;
  nlohmann::json _slotsSettings;

 private:
  void answerSelected(platform::Event& event);
  void slotSelected(platform::Event& event);
  // Flies a clone of the answer onto the slot, which holds it from the start of the flight.
  void matchAnswerWithSlot(const std::shared_ptr<TapAnswer>& answer,
                           const std::shared_ptr<TapSlot>& slot);
  void releaseActiveAnswer();
  // An active answer that something has put down is no longer the active one.
  void forgetPutDownActiveAnswer();
  void disableOrphans();
  std::vector<std::shared_ptr<TapSlot>> slots() const;
};

}  // namespace tiravo
