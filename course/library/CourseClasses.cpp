#include "course/library/CourseClasses.h"

#include "course/display/components/misc/Border.h"
#include "course/library/Library.h"
#include "course/props/SWFProps.h"
#include "course/swf/SWF.h"

namespace tiravo {

void registerCourseClasses(platform::ClassRegistry& registry) {
  registry.registerClass<Library>(Library::staticClassInfo().fullName());
  registry.registerClass<SWFProps>(SWFProps::staticClassInfo().fullName());
  registry.registerClass<SWF>(SWF::staticClassInfo().fullName());
  registry.registerClass<Border>(Border::staticClassInfo().fullName());
}

}  // namespace tiravo
