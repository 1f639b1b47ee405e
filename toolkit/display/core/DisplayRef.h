#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"

namespace toolkit {

// A reference to a display object that does not keep it alive and knows when it is gone.
// Unlike a weak_ptr it can be made from `this` inside a constructor, through the object's
// lifetime token: behaviours are often made by the constructor of the clip they work on.
class DisplayRef {
 public:
  DisplayRef() = default;
  explicit DisplayRef(platform::DisplayObject* object)
      : object_(object), alive_(object ? object->lifetimeToken() : std::weak_ptr<const void>{}) {}

  // The object, or null when there is none or it is gone.
  platform::DisplayObject* get() const { return alive_.expired() ? nullptr : object_; }
  platform::DisplayObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The object as the tweening library holds its targets; empty when it is gone.
  std::weak_ptr<platform::DisplayObject> weak() const {
    auto* object = get();
    return object ? object->weak_from_this() : std::weak_ptr<platform::DisplayObject>{};
  }

 private:
  platform::DisplayObject* object_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace toolkit
