#pragma once

#include <string>

#include "toolkit/display/core/CoreMC.h"

namespace vellin {

// The base of every clip that stands for a whole movie or screen: the main application, the
// master container and the content movies. Such a clip never plays its frames by itself:
// they change only when asked. Abstract: only subclasses are made.
class CoreSWF : public platform::Classed<CoreSWF, toolkit::CoreMC> {
 public:
  // Stops the clip's own timeline.
  CoreSWF();

  static const platform::ClassInfo& staticClassInfo();

 protected:
  // Loads the component library from `path`, then runs initWithLibrary. A library that cannot
  // be loaded raises "Library not loaded" and initWithLibrary never runs.
  void loadLibrary(const std::string& path);
  // Runs once the library is there.
  virtual void initWithLibrary();
  // Inserts at the very back a w by h rectangle of the stage colour.
  void setBackground(double w, double h);
  // Adds on top the 3-point outline of the w by h rectangle in the theme colour, of the same
  // thickness at any scale.
  void drawBorder(double w, double h);
  // Masks the clip to the w by h rectangle from (0, 0).
  void setBounds(double w, double h);

  // The stage's frame rate and colour from the settings, for the movie that owns the stage.
  void applyStageSettings();
  // A number of the application sheet.
  static double setting(const char* key);
};

}  // namespace vellin
