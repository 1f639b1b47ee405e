#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "toolkit/display/video/IVideoObserver.h"
#include "vellin/interfaces/IMainApplication.h"
#include "vellin/interfaces/IMasterContainer.h"
#include "vellin/interfaces/VellinIntro.h"
#include "vellin/swf/CoreSWF.h"

namespace vellin {

// The main application and its start-up. It is made as the stage's main object, so the
// start-up runs as soon as its construction is complete: it writes the run-time props, starts
// the video layer, catches every error that nothing else caught, sets the stage up, takes the
// operating system's own steps and loads the component library; then its subclass plays the
// intro and, once the intro is over, builds the controls. Abstract: the course's main class
// derives from it.
class MainSWF : public platform::Classed<MainSWF, CoreSWF>,
                public IMainApplication,
                public toolkit::IVideoObserver {
 public:
  MainSWF();
  ~MainSWF() override;

  static const platform::ClassInfo& staticClassInfo();

  // Hidden while a full-screen video is shown; shown again when it is taken away or ends.
  void notifyForVidEvent(const std::string& event) override;
  // Caches the object as a bitmap drawn with its present transform on the stage.
  void cacheObjectAsBmpMatrix(platform::DisplayObject& object) override;
  void quit() override;

 protected:
  // The start-up: the base hook, the run-time props, the video layer and the handler of
  // uncaught errors; then initUI.
  void initWithStage() override;
  // Tab focus off, the stage's frame rate and colour, the mask and the border, the system's
  // own steps, then the library load.
  virtual void initUI();
  // The steps of the operating system the device reports; then "os" and "hasTouchscreen".
  virtual void checkOS();
  virtual void handleDesktop();
  virtual void handleIOS();
  virtual void handleAndroid();
  // The base hook, then initIntro.
  void initWithLibrary() override;
  // A subclass makes its intro into `intro`, then calls this: it waits for the intro's end.
  virtual void initIntro();
  // The subclass builds its controls here.
  virtual void initControls();
  // The application was sent to the background: it ends.
  virtual void handleAndroidDeactivate();

  std::shared_ptr<IMasterContainer> masterContainer;
  std::shared_ptr<VellinIntro> intro;

 private:
  void introComplete(platform::Event& event);
  // Logs the error and suppresses the platform's own report of it.
  bool handleGlobalErrors(std::exception_ptr error);
};

}  // namespace vellin
