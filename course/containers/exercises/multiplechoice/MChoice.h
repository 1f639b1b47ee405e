#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Classed.h"
#include "platform/display/Clip.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

// One choice of a multiple-choice item: a button whose first clip child shows it unmarked on
// frame 1 and marked on frame 2. A pick marks a right choice and glows green, or glows red,
// for 1.5 s.
class MChoice : public platform::Classed<MChoice, vellin::ButtonWithContent> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `settings` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Marked (frame 2) or not (frame 1); `isSolved` follows.
  void setView(bool isMarked);
  // The reaction to a pick: marked or not as the choice is right or wrong, a green or red glow
  // that clears after 1.5 s, and a right choice takes no more taps.
  void indicateChoice();
  // Clears the glow and stops the choice's tweens; a pending glow clearing still runs.
  void reset();
  // A record whose `isCorrect` says whether the choice is a right one.
  void setSettings(const nlohmann::json& record);
  void refresh() override;
  void destroy() override;

  // The sound of the shown movie spoken when the choice is picked rightly.
  std::string sound;
  bool isCorrect = false;
  // Shown marked.
  bool isSolved = false;

 protected:
  void initWithComponents() override;

 private:
  platform::Callback<void()> resetCall() {
    return platform::Callback<void()>::bind(this, &MChoice::reset);
  }

  std::shared_ptr<platform::Clip> content;
};

}  // namespace tiravo
