#pragma once

namespace toolkit {

// A part that can be told to come into view and to leave it; it forwards to its behaviour.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;

  virtual void animationInit() = 0;
  virtual void animationTerminate() = 0;
};

}  // namespace toolkit
