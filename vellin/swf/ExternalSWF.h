#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "vellin/interfaces/IButtonBar.h"
#include "vellin/interfaces/IExternalSWF.h"
#include "vellin/interfaces/ILibraryComponent.h"
#include "vellin/interfaces/IMainApplication.h"
#include "vellin/interfaces/IProps.h"
#include "vellin/swf/CoreSWF.h"
#include "vellin/utils/SWFPathManager.h"

namespace vellin {

// A content movie: frame 1 holds its props object and page p is frame p + 1. When it first
// reaches the stage it takes its props object out, counts its pages and finds its place in the
// folder tree; then it activates: it builds its components, shows page 1 and sends the
// activation event. Inside the application the master container owns the bar; a movie whose
// parent is the stage runs by itself and plays the application's part: it sets the stage up,
// loads the component library from its root and shows a bar of its own. Abstract: each movie's
// document class derives from it.
class ExternalSWF : public platform::Classed<ExternalSWF, CoreSWF>,
                    public IExternalSWF,
                    public IMainApplication {
 public:
  ExternalSWF();

  static const platform::ClassInfo& staticClassInfo();

  // The address the movie was loaded from, as its loader spells it: "app:/" and the path
  // inside the install folder, or the "file://" address of a movie run by itself. Whoever
  // loads the movie gives it before the movie first reaches the stage.
  const std::string& loaderURL() const { return loaderURL_; }
  void setLoaderURL(std::string url) { loaderURL_ = std::move(url); }

  std::string path() const final;
  std::string pathToParent() const override;
  std::string pathToPrevious() const override;
  std::string pathToNext() const override;
  bool isFirst() const final;
  bool isLast() const final;
  int numPages() const override { return _numPages; }
  int currentPage() const final { return _currentPage; }
  // The own sheet's value; a movie without a props object reads none.
  PropValue getProp(const std::string& prop) const final;
  // A later page shows its frame at once; an earlier page, or the same one, is built again
  // by showing frames 1 to page + 1 in turn.
  void gotoPage(int toPage) override;

  // Builds the components, shows page 1, then sends the activation event.
  void activate() override;
  // Back to page 1 with every sound stopped, ready to activate again when next shown.
  void deactivate() override;

  // A movie running by itself caches nothing.
  void cacheObjectAsBmpMatrix(platform::DisplayObject&) override {}
  // Ends the player of a movie running by itself.
  void quit() override;

 protected:
  // The first time, the set-up; when shown again, straight to initWithLibrary.
  void initWithStage() override;
  // The first set-up; it goes on in pathPropertiesSet once the path is known.
  virtual void setup();
  // The path manager's callback: running by itself, the library is loaded first.
  virtual void pathPropertiesSet();
  // Writes currentSWFPath and activates.
  void initWithLibrary() override;
  // Subclasses add their own components, then call this: running by itself, the movie makes
  // itself the application and adds its own bar on top.
  virtual void initComponents();
  // The own bar's requests: refresh, and the page buttons, which stop every sound after the
  // turn.
  virtual void buttonBarRequest(platform::Event& event);
  // The own bar after a page turn: its page buttons, its place on top and the page's track.
  virtual void setupForNewPage();

  std::shared_ptr<IButtonBar> buttonBar;
  std::shared_ptr<ILibraryComponent> titleBar;
  bool isIndividual = false;
  std::shared_ptr<IProps> props;
  int _numPages = 0;
  int _currentPage = 0;
  std::unique_ptr<SWFPathManager> pathManager;

 private:
  // Takes the first child that is a props sheet out of the display.
  std::shared_ptr<IProps> getProps();
  // Added to the stage again after a deactivation.
  void shownAgain(platform::Event& event);
  platform::DisplayObject& barObject() const;

  std::string loaderURL_;
};

}  // namespace vellin
