/*
 * Delays the wiring of a composite component until its placeholders are done. addChildren fills
 * the child list, managePlaceholders counts the placeholders in it, and each COMPLETE event lowers
 * the count until initWithComponents runs.
 */
#include "vellin/display/components/ControllerWithPH.h"

#include "toolkit/utils/ObjectUtil.h"

namespace vellin {

const platform::ClassInfo& ControllerWithPH::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.components.ControllerWithPH",
                                        &ComponentWithPH::staticClassInfo(),
                                        {"vellin.interfaces.IControllerWithPH"});
  return info;
}

void ControllerWithPH::setBounds(const platform::Rect& bounds) {
  setX(bounds.x);
  setY(bounds.y);
}

void ControllerWithPH::addChildren(
    const std::vector<std::shared_ptr<platform::DisplayObject>>& children) {
  // All children go in before the scan, which reads the child list; a placeholder added later
  // would not be counted.
  for (const auto& child : children)
    addChild(child);
  managePlaceholders();
}

void ControllerWithPH::managePlaceholders() {
  placeholders_.clear();
  for (const auto& child : this->children()) {
    if (toolkit::ObjectUtil::implementsInterface(*child, "IPlaceholder")) {
      child->addEventListener(platform::Event::COMPLETE,
                              platform::Listener::bind(this, &ControllerWithPH::placeholderReady));
      // Sharing ownership keeps each placeholder alive until the last one has reported.
      placeholders_.push_back(child);
    }
  }
  placeholdersNum_ = static_cast<std::int32_t>(placeholders_.size());
  if (placeholdersNum_ == 0)
    initWithComponents();
}

void ControllerWithPH::placeholderReady(platform::Event&) {
  // With two placeholders the count goes from 2 to 1 and returns, then from 1 to 0 and goes on to
  // the wiring.
  if (--placeholdersNum_ != 0)
    return;
  placeholders_.clear();
  initWithComponents();
}

}  // namespace vellin
