#pragma once

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "toolkit/display/core/CoreMC.h"

namespace vellin {

// A page of a content movie. Its lowest child clip is the authors' guide, hidden at run time;
// when the page leaves the stage it destroys everything on it, so the components that its
// placeholders built go with it.
class Page : public platform::Classed<Page, toolkit::CoreMC> {
 public:
  Page();

  static const platform::ClassInfo& staticClassInfo();

 private:
  void destroyAll(platform::Event& event);
};

}  // namespace vellin
