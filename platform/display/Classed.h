#pragma once

#include <memory>
#include <type_traits>

#include "platform/base/ClassInfo.h"
#include "platform/display/Factory.h"

namespace platform {

class Clip;

// Gives a display class its metadata and the way to make a new instance of itself:
//   class Button : public Classed<Button, Clip> { public: static const ClassInfo&
//   staticClassInfo(); };
// Self declares `staticClassInfo()`; constructors of Base are inherited.
template <class Self, class Base>
class Classed : public Base {
 public:
  using Base::Base;

  const ClassInfo& classInfo() const override { return Self::staticClassInfo(); }

  // A fresh instance of the most derived class: frame 1, default transform, no filters; a
  // clip made from a timeline gets the same timeline.
  std::shared_ptr<DisplayObject> newInstance() const override {
    if constexpr (std::is_base_of_v<Clip, Self> && std::is_default_constructible_v<Self>) {
      return Factory::makeWithTimeline<Self>(this->timeline());
    } else if constexpr (std::is_default_constructible_v<Self>) {
      return Factory::make<Self>();
    } else {
      return nullptr;  // a class that needs arguments cannot be made anew
    }
  }
};

}  // namespace platform
