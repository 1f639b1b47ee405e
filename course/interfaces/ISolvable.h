#pragma once

#include <memory>

#include "toolkit/interfaces/ICoreMC.h"

namespace tiravo {

class IExerciseDelegate;

// An answer item of an exercise (an area to colour, a multiple-choice item, a tap slot). It
// tells its exercise each time its state changes; the exercise switches it on and off.
class ISolvable : public virtual toolkit::ICoreMC {
 public:
  // Whether the item is in its solved state now; each kind of item has its own rule.
  virtual bool isSolved() const = 0;
  // The exercise to report to, held weakly; set once, when the exercise wires itself.
  virtual void setDelegate(std::weak_ptr<IExerciseDelegate> delegate) = 0;
};

}  // namespace tiravo
