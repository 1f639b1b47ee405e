#include "vellin/library/EngineClasses.h"

#include "vellin/display/components/Page.h"
#include "vellin/library/Placeholder.h"

namespace vellin {

void registerEngineClasses(platform::ClassRegistry& registry) {
  registry.registerClass<Placeholder>(Placeholder::staticClassInfo().fullName());
  registry.registerClass<Page>(Page::staticClassInfo().fullName());
}

}  // namespace vellin
