#pragma once

#include <memory>

#include "platform/display/Classed.h"
#include "vellin/interfaces/ILibraryComponent.h"
#include "vellin/swf/ExternalSWF.h"

namespace tiravo {

// The document class of every content movie of the course. It installs the course's sheet
// for a movie run by itself (inside the application the application's sheet is kept), and at
// each activation puts the frame border and the title bar from the catalogue on top of what
// the movie holds.
class SWF : public platform::Classed<SWF, vellin::ExternalSWF> {
 public:
  SWF();

  static const platform::ClassInfo& staticClassInfo();

 protected:
  // The border, then the title bar, on top; then the base part (the movie's own bar when it
  // runs by itself, above both).
  void initComponents() override;

  std::shared_ptr<vellin::ILibraryComponent> border;
};

}  // namespace tiravo
