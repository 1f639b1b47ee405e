/*
 * Hides the page's guide clip on construction and turns the page's own removal from the stage into
 * a call of destroy.
 */
#include "vellin/display/components/Page.h"

namespace vellin {

Page::Page() {
  // A page without a child clip is accepted and simply has nothing to hide.
  if (auto guide = getFirstChildOfType<platform::Clip>())
    guide->setVisible(false);
  addEventListener(platform::Event::REMOVED_FROM_STAGE,
                   platform::Listener::bind(this, &Page::destroyAll));
}

const platform::ClassInfo& Page::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.components.Page",
                                        &toolkit::CoreMC::staticClassInfo());
  return info;
}

void Page::destroyAll(platform::Event&) {
  destroy();
}

}  // namespace vellin
