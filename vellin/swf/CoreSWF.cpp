/*
 * Gives whole-movie clips their shared start-up and drawing steps. Colours, frame rate and sizes
 * are read from the application props sheet at the moment of the call, so a later change of the
 * sheet does not alter what is already drawn.
 */
#include "vellin/swf/CoreSWF.h"

#include <cstdint>

#include "platform/display/Stage.h"
#include "toolkit/utils/VisualUtil.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

namespace {

std::uint32_t colorProp(const char* key) {
  // The sheet holds colours as 64-bit integers; a value of another type throws.
  return static_cast<std::uint32_t>(AppPropsManager::getProp(key).asInt());
}

}  // namespace

CoreSWF::CoreSWF() {
  stop();
}

const platform::ClassInfo& CoreSWF::staticClassInfo() {
  static const platform::ClassInfo info("vellin.swf.CoreSWF", &toolkit::CoreMC::staticClassInfo(),
                                        {}, /*isAbstract=*/true);
  return info;
}

void CoreSWF::loadLibrary(const std::string& path) {
  // The callback goes through the virtual method, so a subclass's initWithLibrary runs.
  LibraryManager::loadLibrary(path, platform::Callback<void()>::bind(static_cast<CoreSWF*>(this),
                                                                     &CoreSWF::initWithLibrary));
}

void CoreSWF::initWithLibrary() {}

void CoreSWF::setBackground(double w, double h) {
  addChildAt(toolkit::VisualUtil::getRect(w, h, colorProp(CommonProps::STAGE_COLOR)), 0);
}

void CoreSWF::drawBorder(double w, double h) {
  addChild(toolkit::VisualUtil::getBorder(w, h, 3, colorProp(CommonProps::COLOR), 1));
}

void CoreSWF::applyStageSettings() {
  stage()->setFrameRate(setting(CommonProps::FRAME_RATE));
  stage()->setColor(colorProp(CommonProps::STAGE_COLOR));
}

double CoreSWF::setting(const char* key) {
  return AppPropsManager::getProp(key).asNumber();
}

void CoreSWF::setBounds(double w, double h) {
  auto area = toolkit::VisualUtil::getRect(w, h);
  // The mask's shape is also a child of this clip, on top when added.
  addChild(area);
  setMask(area);
}

}  // namespace vellin
