#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/interfaces/ISolvable.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

class TapAnswer;

// A slot of a tap-to-match exercise: it takes the answers of one id, or of a list of ids, and
// holds at most one clone. It is solved while it holds a clone, or always when it is a decoy.
// A slot holding a clone takes no taps until it is emptied.
class TapSlot : public platform::Classed<TapSlot, vellin::ButtonWithContent>, public ISolvable {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Takes taps again; a clone it holds goes back to its answer and off the page, and the slot
  // reports.
  void enable();
  // Takes no taps; nothing else changes.
  void disable();
  // Holds the answer's clone, takes no more taps, and reports.
  void bindWithAnswer(std::shared_ptr<TapAnswer> answer,
                      std::shared_ptr<platform::DisplayObject> clone);
  void setDelegate(std::weak_ptr<IExerciseDelegate> delegate) override {
    _delegate = std::move(delegate);
  }
  // A record with `id` (0 or absent: the ids of `ids`), and optionally `sound`, `isOrphan`,
  // `ids` and `sounds` (one per entry of `ids`).
  void setSettings(const nlohmann::json& record);
  // The word spoken after a match: the slot's own, or else the one of the held answer's id;
  // empty when there is none.
  std::string sound() const;
  bool isSolved() const override;
  // Whether the slot takes answers of that id.
  bool hasID(std::uint32_t id) const;
  void refresh() override;

  // A decoy slot that needs no answer.
  bool isOrphan = false;

 protected:
  // Hands a held clone back to its answer and reports; nothing when the slot is empty.
  void unbindFromAnswer();

  std::shared_ptr<platform::DisplayObject> answerClone;
  std::shared_ptr<TapAnswer> answer;

 private:
  void report();

  std::uint32_t _id = 0;
  std::vector<std::uint32_t> ids;
  std::string _sound;
  std::vector<std::string> sounds;
  std::weak_ptr<IExerciseDelegate> _delegate;
};

}  // namespace tiravo
