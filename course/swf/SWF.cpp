/*
 * Installs the course's settings sheet when a movie is constructed and adds the shared frame parts
 * to it when its components are set up.
 */
#include "course/swf/SWF.h"

#include "course/library/Library.h"
#include "course/props/TiravoProps1a.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {

SWF::SWF() {
  vellin::AppPropsManager::setPropsObject(std::make_shared<TiravoProps1a>());
}

const platform::ClassInfo& SWF::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.swf.SWF",
                                        &vellin::ExternalSWF::staticClassInfo());
  return info;
}

void SWF::initComponents() {
  border = vellin::LibraryManager::getObject(Library::BORDER);
  // The library interface is cast across to the display side of the same object, and the stage
  // child shares ownership with the member.
  addChild(std::dynamic_pointer_cast<platform::DisplayObject>(border));
  titleBar = vellin::LibraryManager::getObject(Library::TITLEBAR);
  addChild(std::dynamic_pointer_cast<platform::DisplayObject>(titleBar));
  ExternalSWF::initComponents();
}

}  // namespace tiravo
