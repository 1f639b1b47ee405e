#pragma once

namespace toolkit {

// What containers and managers ask of any base clip. `CoreMC` provides all three; an interface
// that extends this one derives from it virtually, so that a `CoreMC` subclass implementing it
// needs nothing more for these operations.
class ICoreMC {
 public:
  virtual ~ICoreMC() = default;

  virtual void activate() = 0;
  virtual void deactivate() = 0;
  // Empties the object: its listeners and, recursively, its child clips.
  virtual void destroy() = 0;
};

}  // namespace toolkit
