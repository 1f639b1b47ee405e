#pragma once

#include "platform/movie/ClassRegistry.h"

namespace tiravo {

// Registers the course's classes that the program makes by name: the catalogue, which is the
// component library file's main object, the per-movie props sheet that content movies place
// on their first frame, and the component classes the catalogue names as they are built.
void registerCourseClasses(platform::ClassRegistry& registry);

}  // namespace tiravo
