#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/exercises/TiravoExercise.h"
#include "platform/display/Classed.h"

namespace tiravo {

// A page of multiple-choice items. Each item takes its record of `settings` by position; a
// right pick speaks the choice's word and then "correct.mp3", a wrong one plays "wrong.mp3",
// and the pick that solves the page plays the completion sound when there is one. Its
// solution marks every right choice.
class MChoiceExercise : public platform::Classed<MChoiceExercise, TiravoExercise> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `settings` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The base's rule, then the sound of the pick.
  bool solvableUpdated(ISolvable& solvable) override;
  // One record per item, bottom first: `correctChoices` and optional `correctSounds`.
  void setSettings(const nlohmann::json& value) { _settings = value; }
  void destroy() override;

 protected:
  void initWithComponents() override;
  void showExerciseSolution() override;
  void hideExerciseSolution() override;

 private:
  nlohmann::json _settings;
};

}  // namespace tiravo
