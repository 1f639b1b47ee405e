/*
 * Hands the innermost build its timeline and finishes the made object, refusing an abstract class
 * before stage or scripts get it.
 */
#include "platform/display/Factory.h"

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace platform {

std::shared_ptr<const Timeline> Factory::takeTimeline() {
  if (contexts_.empty())
    return nullptr;
  // Moving empties the context, so a second take gives null.
  return std::move(contexts_.back().timeline);
}

void Factory::finish(const std::shared_ptr<DisplayObject>& object, Stage* stage) {
  if (object->classInfo().isAbstract())
    throw AbstractClassError();
  if (stage)
    stage->addChild(object);
  if (deferDepth_ == 0)
    Clip::runPendingScripts(object);
}

}  // namespace platform
