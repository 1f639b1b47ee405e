#pragma once

#include "platform/movie/ClassRegistry.h"

namespace vellin {

// Registers the engine classes that movie files link their symbols to: the placeholder and
// the page.
void registerEngineClasses(platform::ClassRegistry& registry);

}  // namespace vellin
