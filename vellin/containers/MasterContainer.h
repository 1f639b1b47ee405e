#pragma once

#include <memory>

#include "platform/events/Event.h"
#include "toolkit/Forward.h"
#include "vellin/interfaces/IButtonBar.h"
#include "vellin/interfaces/IExternalSWF.h"
#include "vellin/interfaces/IMasterContainer.h"
#include "vellin/swf/CoreSWF.h"

namespace vellin {

// Holds the button bar and the content movie shown beneath it, swaps movies for the
// navigation, turns the bar's requests into navigation, refresh and page turns, and on touch
// screens lets the learner pinch-zoom the movie shown.
class MasterContainer : public platform::Classed<MasterContainer, CoreSWF>,
                        public IMasterContainer {
 public:
  // Hands itself to the navigation.
  MasterContainer();
  ~MasterContainer() override;

  static const platform::ClassInfo& staticClassInfo();

  // Every bar button off, the movie taken out of the display and destroyed (on iOS only
  // deactivated, since the load manager keeps it), and every sound dropped.
  void removeSWF() override;
  // The movie goes beneath the bar and sets itself up there; the bar follows it once it has
  // activated.
  void setSWF(std::shared_ptr<IExternalSWF> value) override;

 protected:
  // The base hook; then the catalogue's button bar goes on top.
  void initWithStage() override;
  // The bar is set up from the movie, which opens on its first page.
  virtual void swfActivated(platform::Event& event);
  // "buttonInteraction": navigation, refresh and page turns.
  virtual void buttonBarRequest(platform::Event& event);

  std::shared_ptr<IButtonBar> buttonBar;
  std::shared_ptr<IExternalSWF> swf;

 private:
  // The previous movie goes back to its place at scale 1, and the movie shown gets a new zoom.
  void activateZoom();
  void turnPage(int step);
  platform::DisplayObject& displayOf(IExternalSWF& movie) const;

  std::unique_ptr<toolkit::ZoomManager> zoomManager;
};

}  // namespace vellin
