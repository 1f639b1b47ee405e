#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that can be the target of pointer input.
class InteractiveObject : public DisplayObject {
 public:
  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }

  // Off: the object is never a pointer target itself; what it draws counts for the nearest
  // ancestor that takes input.
  bool inputEnabled() const { return inputEnabled_; }
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  // The pointer shows a hand over the object (and its children).
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool hand) { handCursor_ = hand; }
  // Keyboard focus by tab.
  bool tabEnabled() const { return tabEnabled_; }
  void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }

 protected:
  InteractiveObject() = default;

 private:
  bool inputEnabled_ = true;
  bool handCursor_ = false;
  bool tabEnabled_ = true;
};

}  // namespace platform
