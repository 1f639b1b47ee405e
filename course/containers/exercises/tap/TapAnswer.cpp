/*
 * Keeps an answer's picked-up and used-up states and lends out clones of its content. A tap flips
 * the selection before the click is sent on; a clone leaves through getClone and comes back
 * through returnClone to the same pool. The pool exists from initWithComponents on, so clones can
 * be asked for only after that.
 */
#include "course/containers/exercises/tap/TapAnswer.h"

#include <cassert>

#include "toolkit/utils/ObjectUtil.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {

std::shared_ptr<platform::DisplayObject> ClonePool::getClone() {
  if (clones.empty())
    return toolkit::ObjectUtil::cloneMC(*_prototype);
  auto clone = std::move(clones.back());
  clones.pop_back();
  return clone;
}

void ClonePool::returnClone(const std::shared_ptr<platform::DisplayObject>& clone) {
  clones.push_back(clone);
  if (auto* parent = clone->parent())
    parent->removeChild(*clone);
}

const platform::ClassInfo& TapAnswer::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.tap.TapAnswer",
                                        &vellin::ButtonWithContent::staticClassInfo());
  return info;
}

void TapAnswer::initWithComponents() {
  ButtonWithContent::initWithComponents();
  if (!content)
    content = getFirstChildOfType<platform::Clip>();
  assert(content && "a tap answer's look holds a clip to clone");
  content->gotoAndStop(1);
  pool = std::make_unique<ClonePool>(content);
}

void TapAnswer::mouseClick(platform::Event& click) {
  // The flip comes first because listeners of the click read isSelected to learn whether the
  // answer was picked up or put down.
  if (_isSelected) {
    deselect();
  } else {
    select();
  }
  ButtonWithContent::mouseClick(click);
}

void TapAnswer::select() {
  if (content)
    content->setFilters({toolkit::VisualUtil::BLUE_GF});
  _isSelected = true;
}

void TapAnswer::deselect() {
  _isSelected = false;
  if (content)
    content->setFilters({});
}

std::shared_ptr<platform::DisplayObject> TapAnswer::getClone() {
  // disable also deselects, so an answer giving its single clone is put down by the same call.
  if (!hasMultiClones)
    disable();
  return pool->getClone();
}

void TapAnswer::returnClone(const std::shared_ptr<platform::DisplayObject>& clone) {
  pool->returnClone(clone);
}

void TapAnswer::enable() {
  _isDisabled = false;
  deselect();
  activate();
  setFilters({});
}

void TapAnswer::disable() {
  _isDisabled = true;
  deselect();
  deactivate();
  setFilters({toolkit::VisualUtil::grayscaleFilter()});
}

void TapAnswer::setSettings(const nlohmann::json& record) {
  id = record.value("id", 0u);
  hasMultiClones = record.value("hasMultiClones", false);
  isOrphan = record.value("isOrphan", false);
}

void TapAnswer::refresh() {
  // enable follows the base's refresh and undoes the used-up state, so the answer can give its
  // single clone again.
  ButtonWithContent::refresh();
  enable();
}

}  // namespace tiravo
