/*
 * A dictionary entry that a tap opens and closes; whether it is open is kept nowhere but in the
 * clip's visibility.
 */
#include "course/containers/picturedictionary/DictionaryItem.h"

#include <memory>

#include "course/library/Library.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

const platform::ClassInfo& DictionaryItem::staticClassInfo() {
  static const platform::ClassInfo info(Library::DICTIONARY_ITEM,
                                        &InteractiveAnimatingMC::staticClassInfo());
  return info;
}

void DictionaryItem::initWithComponents() {
  InteractiveAnimatingMC::initWithComponents();
  setAnimationBehaviour(std::make_shared<toolkit::AnimationFade>(*this, kFadeSeconds));
  if (mc)
    mc->setVisible(false);
}

// Without a clip the entry counts as closed.
bool DictionaryItem::isOpen() const {
  return mc && mc->visible();
}

void DictionaryItem::clicked(platform::Event&) {
  if (!mc)
    return;
  // Read once before anything changes: a closed entry gives false, so sound and animation start
  // and the clip becomes visible.
  const bool open = isOpen();
  if (open) {
    stopSound();
    stopAnimation();
  } else {
    playSound();
    playAnimation();
  }
  mc->setVisible(!open);
}

void DictionaryItem::refresh() {
  InteractiveAnimatingMC::refresh();
  if (mc)
    mc->setVisible(false);
}

}  // namespace tiravo
