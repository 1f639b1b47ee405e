/*
 * Fits the course's own parts into the engine's start-up: the property sheet at construction, then
 * a master container at the bottom of the display list and an intro, each handed over through a
 * base class member.
 */
#include "course/Tiravo.h"

#include "course/containers/TiravoMasterContainer.h"
#include "course/display/misc/TiravoIntro.h"
#include "course/props/TiravoProps1a.h"
#include "platform/display/Factory.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {

Tiravo::Tiravo() {
  // Every step of the start-up reads the course's sheet; none runs before construction ends.
  vellin::AppPropsManager::setPropsObject(std::make_shared<TiravoProps1a>());
}

const platform::ClassInfo& Tiravo::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.Tiravo",
                                        &vellin::MainSWF::staticClassInfo());
  return info;
}

void Tiravo::initControls() {
  MainSWF::initControls();
  auto container = platform::Factory::make<TiravoMasterContainer>();
  masterContainer = container;
  addChildAt(container, 0);
}

void Tiravo::initIntro() {
  intro = std::make_shared<TiravoIntro>();
  // The intro must be set first, as the base part waits for its end.
  MainSWF::initIntro();
}

}  // namespace tiravo
