#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/interfaces/ISolvable.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

class MChoice;

// One multiple-choice item: its choices, bottom first, and which of them are right. It is
// solved once every right choice has been picked, and reports to its exercise at every pick.
class MChoiceSentence : public platform::Classed<MChoiceSentence, vellin::ControllerWithPH>,
                        public ISolvable {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // The flag, then every choice.
  void activate() override;
  void deactivate() override;
  // Marks the right choices, unmarks the others and turns every choice off; the item's own
  // state is left as the learner's picks made it, and nothing is reported.
  void solve();
  // Every choice unmarked, without glow and taking taps; the item unsolved.
  void reset();
  // A record with `correctChoices` (positions from 1) and, optionally, `correctSounds` (one
  // per right choice, in display order).
  void setSettings(const nlohmann::json& record);

  bool isSolved() const override { return _isSolved; }
  // The sound of the choice picked last; empty when there is none.
  std::string selectedChoiceSound() const;
  bool selectedChoiceIsCorrect() const;
  void setDelegate(std::weak_ptr<IExerciseDelegate> delegate) override {
    _delegate = std::move(delegate);
  }

  void refresh() override;
  void destroy() override;

 protected:
  void initWithComponents() override;

 private:
  // Gives each choice whether it is right and its sound, once both the choices and the
  // settings are there.
  void assignSettings();
  void choiceSelected(platform::Event& event);
  bool correctChoicesSolved() const;
  void resetChoices(const MChoice* spared = nullptr);
  bool isCorrectPosition(std::size_t index) const;

  std::optional<std::vector<std::shared_ptr<MChoice>>> choices;
  std::optional<std::vector<std::int32_t>> correctChoices;
  std::optional<std::vector<std::string>> correctSounds;
  std::shared_ptr<MChoice> selectedChoice;
  bool _isSolved = false;
  std::weak_ptr<IExerciseDelegate> _delegate;
};

}  // namespace tiravo
