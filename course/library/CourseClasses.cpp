#include "course/library/CourseClasses.h"

#include "course/library/Library.h"
#include "course/props/SWFProps.h"

namespace tiravo {

void registerCourseClasses(platform::ClassRegistry& registry) {
  registry.registerClass<Library>(Library::staticClassInfo().fullName());
  registry.registerClass<SWFProps>(SWFProps::staticClassInfo().fullName());
}

}  // namespace tiravo
