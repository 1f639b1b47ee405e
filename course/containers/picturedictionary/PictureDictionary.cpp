/*
 * Runs the dictionary's opening: it collects the entries, locks them and sets up one delayed call
 * for each, in which showItem starts the fade-in. The last of these calls unlocks all the entries.
 * Refresh and destroy drop the calls still waiting through the application's shared tweens, so
 * other animations stop with them.
 */
#include "course/containers/picturedictionary/PictureDictionary.h"

#include "course/containers/picturedictionary/DictionaryItem.h"
#include "course/library/Library.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

const platform::ClassInfo& PictureDictionary::staticClassInfo() {
  static const platform::ClassInfo info(Library::PICTURE_DICTIONARY,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

void PictureDictionary::initWithComponents() {
  ControllerWithPH::initWithComponents();
  collectChildrenToVector(items_);
  startPresentation();
}

void PictureDictionary::startPresentation() {
  deactivateAll();
  auto& tweens = platform::Runtime::current().tweens();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // With four entries the calls come at 0, 0.6, 1.2 and 1.8 s, so tapping starts at 1.8 s; with
    // none, nothing is scheduled.
    tweens.delayedCall(kItemIntervalSeconds * static_cast<double>(i),
                       platform::Callback<void()>::owned(*this, [this, i] { showItem(i); }));
  }
}

void PictureDictionary::showItem(std::size_t i) {
  if (i >= items_.size())
    return;
  items_[i]->animationInit();
  // Every entry can be tapped from the moment the last one starts fading in.
  if (i + 1 == items_.size())
    activateAll();
}

void PictureDictionary::activateAll() {
  for (const auto& item : items_)
    item->activate();
}

void PictureDictionary::deactivateAll() {
  for (const auto& item : items_)
    item->deactivate();
}

void PictureDictionary::refresh() {
  ControllerWithPH::refresh();
  auto& tweens = platform::Runtime::current().tweens();
  // This has to come before the new delayed call, which it would otherwise cancel; it also keeps a
  // second refresh within 0.4 s from starting two presentations.
  tweens.killAll();
  tweens.delayedCall(kRestartSeconds,
                     platform::Callback<void()>::bind(this, &PictureDictionary::startPresentation));
}

void PictureDictionary::destroy() {
  items_.clear();
  platform::Runtime::current().tweens().killAll();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
