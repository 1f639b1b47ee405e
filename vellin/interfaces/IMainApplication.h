#pragma once

#include "platform/display/DisplayObject.h"

namespace vellin {

// The running application, as the props key "main" holds it: the main application inside the
// course, or a content movie while it runs by itself.
class IMainApplication {
 public:
  virtual ~IMainApplication() = default;

  // Ends the application.
  virtual void quit() = 0;
  // Has the object drawn from a bitmap cached with its present transform on the stage.
  virtual void cacheObjectAsBmpMatrix(platform::DisplayObject& object) = 0;
};

}  // namespace vellin
