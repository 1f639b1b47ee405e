#include "course/library/CourseClasses.h"

#include "course/library/Library.h"

namespace tiravo {

void registerCourseClasses(platform::ClassRegistry& registry) {
  registry.registerClass<Library>(Library::staticClassInfo().fullName());
}

}  // namespace tiravo
