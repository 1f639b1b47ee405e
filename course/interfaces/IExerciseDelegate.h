#pragma once

namespace tiravo {

class ISolvable;

// The exercise as its items see it.
class IExerciseDelegate {
 public:
  virtual ~IExerciseDelegate() = default;

  // The item's state has just changed; answers whether the whole exercise is solved now.
  virtual bool solvableUpdated(ISolvable& solvable) = 0;
};

}  // namespace tiravo
