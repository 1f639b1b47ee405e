/*
 * Shows a choice's state through its clip's frame and a passing glow. A pick goes through
 * indicateChoice(), which schedules reset() to clear the glow; that delayed call is separate from
 * the choice's tweens and has to be cancelled on its own.
 */
#include "course/containers/exercises/multiplechoice/MChoice.h"

#include "platform/runtime/Runtime.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {

namespace {

constexpr double kGlowSeconds = 1.5;

}  // namespace

const platform::ClassInfo& MChoice::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.multiplechoice.MChoice",
                                        &vellin::ButtonWithContent::staticClassInfo());
  return info;
}

const vellin::PropertyTable& MChoice::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ButtonWithContent::staticPropertyTable(),
      {vellin::PropertyTable::setter("settings", &MChoice::setSettings)});
  return table;
}

void MChoice::initWithComponents() {
  ButtonWithContent::initWithComponents();
  content = getFirstChildOfType<platform::Clip>();
  setView(false);
}

void MChoice::setView(bool isMarked) {
  if (content)
    content->gotoAndStop(isMarked ? 2 : 1);
  // Follows the view even when there is no clip to show it.
  isSolved = isMarked;
}

void MChoice::indicateChoice() {
  setView(isCorrect);
  setFilters({isCorrect ? toolkit::VisualUtil::GREEN_GF : toolkit::VisualUtil::RED_GF});
  platform::Runtime::current().tweens().delayedCall(kGlowSeconds, resetCall());
  // A wrong choice stays switched on and can be picked again.
  if (isCorrect)
    deactivate();
}

void MChoice::reset() {
  setFilters({});
  platform::Runtime::current().tweens().killTweensOf(this);
}

void MChoice::setSettings(const nlohmann::json& record) {
  // A record without the key counts as a wrong choice; one that is not a JSON object makes value()
  // throw.
  isCorrect = record.value("isCorrect", false);
}

void MChoice::refresh() {
  ButtonWithContent::refresh();
  setView(false);
  // Needed because a right pick switched the choice off.
  activate();
  reset();
}

void MChoice::destroy() {
  content = nullptr;
  auto& tweens = platform::Runtime::current().tweens();
  tweens.killTweensOf(this);
  // Stopping the tweens leaves a pending glow clearing in place, which would otherwise call
  // reset() on a destroyed choice.
  tweens.killDelayedCallsTo(resetCall().key());
  ButtonWithContent::destroy();
}

}  // namespace tiravo
