#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/display/Forward.h"

namespace platform {

// The one way display objects are made. It gives constructors what a constructor cannot
// get by itself: a clip made from a timeline finds its frame-1 children built by its base
// class before any derived constructor body runs; and after construction it checks the
// abstract-class guard on the most derived class, puts an object made for the stage on it,
// and runs the first-frame scripts of the new subtree.
class Factory {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    return build<T>(nullptr, nullptr, std::forward<Args>(args)...);
  }

  template <class T, class... Args>
  static std::shared_ptr<T> makeWithTimeline(std::shared_ptr<const Timeline> timeline,
                                             Args&&... args) {
    return build<T>(std::move(timeline), nullptr, std::forward<Args>(args)...);
  }

  // Made as the stage's main object: on the stage when its construction completes.
  template <class T, class... Args>
  static std::shared_ptr<T> makeOnStage(Stage& stage, std::shared_ptr<const Timeline> timeline,
                                        Args&&... args) {
    return build<T>(std::move(timeline), &stage, std::forward<Args>(args)...);
  }

  // The timeline for the clip now being constructed, taken by the first (outermost base)
  // clip constructor; null when there is none.
  static std::shared_ptr<const Timeline> takeTimeline();

  // While one of these lives, the next display object constructed takes the placement's name
  // and look in its first base constructor, so the bodies of its constructors find it placed
  // (a button's animation takes its placed scale).
  class PlacedAs {
   public:
    explicit PlacedAs(const Placement& placement) : previous_(pendingPlacement_) {
      pendingPlacement_ = &placement;
    }
    ~PlacedAs() { pendingPlacement_ = previous_; }
    PlacedAs(const PlacedAs&) = delete;
    PlacedAs& operator=(const PlacedAs&) = delete;
    // True until an object has taken the placement.
    bool pending() const { return pendingPlacement_ != nullptr; }

   private:
    const Placement* previous_;
  };
  // The placement waiting for the next constructed object, taken once; null when none.
  static const Placement* takePendingPlacement() {
    return std::exchange(pendingPlacement_, nullptr);
  }

  // While one of these lives, new objects' first-frame scripts wait: the timeline that builds
  // them runs them itself once the whole frame is in place.
  class DeferScripts {
   public:
    DeferScripts() { ++deferDepth_; }
    ~DeferScripts() { --deferDepth_; }
    DeferScripts(const DeferScripts&) = delete;
    DeferScripts& operator=(const DeferScripts&) = delete;
  };

 private:
  struct Context {
    std::shared_ptr<const Timeline> timeline;
  };

  template <class T, class... Args>
  static std::shared_ptr<T> build(std::shared_ptr<const Timeline> timeline, Stage* stage,
                                  Args&&... args) {
    std::shared_ptr<T> object;
    {
      ContextScope scope(std::move(timeline));
      object = std::make_shared<T>(std::forward<Args>(args)...);
    }
    finish(object, stage);
    return object;
  }

  class ContextScope {
   public:
    explicit ContextScope(std::shared_ptr<const Timeline> timeline) {
      contexts_.push_back({std::move(timeline)});
    }
    ~ContextScope() { contexts_.pop_back(); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
  };

  static void finish(const std::shared_ptr<DisplayObject>& object, Stage* stage);

  static inline std::vector<Context> contexts_;
  static inline int deferDepth_ = 0;
  static inline const Placement* pendingPlacement_ = nullptr;
};

// Raised when an abstract class is made directly rather than through a subclass.
class AbstractClassError : public std::logic_error {
 public:
  AbstractClassError() : std::logic_error("An abstract class cannot be instanciated.") {}
};

}  // namespace platform
