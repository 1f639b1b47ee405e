#pragma once

#include <string>

#include "course/containers/exercises/tap/TapAnswer.h"
#include "platform/display/Classed.h"

namespace tiravo {

// A tap answer that speaks its sound, a sound of the shown movie, when it is picked up.
class TapAnswerWithSound : public platform::Classed<TapAnswerWithSound, TapAnswer> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Picked up, then the sound, stopping every other sound.
  void select() override;
  // The base's record, and its `sound`.
  void setSettings(const nlohmann::json& record) override;
  // Put down and in colour again, and silent.
  void refresh() override;

 private:
  std::string sound;
};

}  // namespace tiravo
