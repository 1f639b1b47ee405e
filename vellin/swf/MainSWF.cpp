/*
 * Runs the application's start-up in two stages, joined by the load of the component library. The
 * stage hook writes props, starts the video layer, sets the error handler and, through initUI,
 * prepares the stage and asks for the library. The library hook then listens for the intro's
 * COMPLETE event, which leads on to the controls. Callbacks left with the stage and the runtime's
 * services hold a lifetime token, because they can be called after this object is gone.
 */
#include "vellin/swf/MainSWF.h"

#include <cassert>

#include "platform/display/Stage.h"
#include "platform/runtime/ApplicationServices.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/consts/OS.h"
#include "toolkit/display/video/VideoManager.h"
#include "toolkit/utils/DeviceInfo.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

namespace {

// The application's own address: the program in the install folder, whose address scheme
// "app:" comes before the first "/".
constexpr std::string_view kOwnAddress = "app:/tiravo";

}  // namespace

MainSWF::MainSWF() = default;

MainSWF::~MainSWF() = default;

const platform::ClassInfo& MainSWF::staticClassInfo() {
  // Built once, on the first call. The base's info is asked for while this one is being built, so
  // it exists first, whatever the order of calls.
  static const platform::ClassInfo info(
      "vellin.swf.MainSWF", &CoreSWF::staticClassInfo(),
      {"vellin.interfaces.IMainApplication", "toolkit.display.video.IVideoObserver"},
      /*isAbstract=*/true);
  return info;
}

void MainSWF::initWithStage() {
  CoreSWF::initWithStage();
  auto& stage = *this->stage();
  AppPropsManager::setProp(CommonProps::STAGE_REF, stage.shared_from_this());
  // Keeps the text before the first "/": in "app:/tiravo" the slash is at index 4, so the prop
  // becomes "app:" without a slash.
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT,
                           std::string(kOwnAddress.substr(0, kOwnAddress.find('/'))));
  AppPropsManager::setProp(CommonProps::MAIN, shared_from_this());
  toolkit::VideoManager::init(stage, AppPropsManager::getProp(CommonProps::IS_DESKTOP).asBool());
  toolkit::VideoManager::registerObserver(*this);
  // Once the application is gone, errors get the platform's own report again.
  stage.setUncaughtErrorHandler([this, alive = lifetimeToken()](std::exception_ptr error) {
    // The token is tested before `this` is used: when the lock comes back empty, && stops there
    // and the answer is false.
    auto keep = alive.lock();
    return keep && handleGlobalErrors(error);
  });
  initUI();
}

bool MainSWF::handleGlobalErrors(std::exception_ptr error) {
  log(error);
  return true;
}

void MainSWF::initUI() {
  // The application's own tab stop is off from its construction on.
  setTabChildren(false);
  applyStageSettings();
  setBounds(setting(CommonProps::WIDTH), setting(CommonProps::HEIGHT));
  drawBorder(setting(CommonProps::WIDTH), setting(CommonProps::HEIGHT));
  checkOS();
  loadLibrary(AppPropsManager::getProp(CommonProps::LIBRARY).asText());
}

void MainSWF::checkOS() {
  const auto os = toolkit::DeviceInfo::os();
  // A system other than these four takes no step of its own, yet both props below are still
  // written.
  if (os == toolkit::OS::WINDOWS || os == toolkit::OS::MAC)
    handleDesktop();
  else if (os == toolkit::OS::IOS)
    handleIOS();
  else if (os == toolkit::OS::ANDROID)
    handleAndroid();
  // An empty system name is stored as a default PropValue, not as empty text.
  AppPropsManager::setProp(CommonProps::OS, os.empty() ? PropValue() : PropValue(os));
  AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, toolkit::DeviceInfo::hasTouchscreen());
}

void MainSWF::handleDesktop() {
  platform::Runtime::current().services().setFullScreen(true);
}

void MainSWF::handleIOS() {}

void MainSWF::handleAndroid() {
  platform::Runtime::current().services().onDeactivated([this, alive = lifetimeToken()] {
    if (auto keep = alive.lock())
      handleAndroidDeactivate();
  });
}

void MainSWF::handleAndroidDeactivate() {
  quit();
}

void MainSWF::initWithLibrary() {
  CoreSWF::initWithLibrary();
  initIntro();
}

void MainSWF::initIntro() {
  // An override has to set `intro` before it calls this one. The check disappears in builds with
  // NDEBUG, and the next statement dereferences the pointer.
  assert(intro && "the subclass makes its intro before the base part runs");
  intro->addEventListener(platform::Event::COMPLETE,
                          platform::Listener::bind(this, &MainSWF::introComplete));
}

void MainSWF::introComplete(platform::Event&) {
  initControls();
}

void MainSWF::initControls() {}

void MainSWF::notifyForVidEvent(const std::string& event) {
  if (event == toolkit::VidEvent::ACTIVATED) {
    // A video that is not full screen leaves the application visible. The closing events below
    // show it without asking whether it was hidden.
    if (toolkit::VideoManager::isFullScreen())
      setVisible(false);
  } else if (event == toolkit::VidEvent::DEACTIVATED || event == toolkit::VidEvent::FINISHED) {
    setVisible(true);
  }
}

void MainSWF::cacheObjectAsBmpMatrix(platform::DisplayObject& object) {
  object.setCacheMatrix(object.concatenatedMatrix());
  object.setCacheAsBitmap(true);
}

void MainSWF::quit() {
  platform::Runtime::current().services().quit();
}

}  // namespace vellin
