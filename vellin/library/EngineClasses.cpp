/*
 * Enters the classes that movie symbols link to in the registry under their own class names, the
 * two button classes included.
 */
#include "vellin/library/EngineClasses.h"

#include "vellin/display/components/Page.h"
#include "vellin/display/components/buttons/ButtonWithSound.h"
#include "vellin/display/components/buttons/misc/ButtonIcon.h"
#include "vellin/library/Placeholder.h"

namespace vellin {

void registerEngineClasses(platform::ClassRegistry& registry) {
  registry.registerByOwnNames<Placeholder, Page, ButtonWithSound>();
  registry.registerByOwnNames<ButtonIcon>();
}

}  // namespace vellin
