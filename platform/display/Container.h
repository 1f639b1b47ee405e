#pragma once

#include <memory>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

// A display object with an ordered list of children; index 0 is the bottom.
class Container : public InteractiveObject {
 public:
  Container() = default;
  ~Container() override;

  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }
  std::shared_ptr<DisplayObject> newInstance() const override;

  // Adds on top. A child of another parent is first taken off it; a child of this one moves
  // to the top. Returns the child.
  std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  // Inserts at the index (clamped to 0..numChildren): the earlier occupant and everything
  // above it move up by one.
  std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Removal never destroys: the child lives on while someone holds it. Returns the child, or
  // null when it was not a child.
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  // Null outside 0..numChildren - 1.
  std::shared_ptr<DisplayObject> childAt(int index) const;
  // -1 when it is not a child.
  int childIndex(const DisplayObject& child) const;
  std::shared_ptr<DisplayObject> childByName(std::string_view name) const;
  void setChildIndex(const DisplayObject& child, int index);
  // True for the container itself and any descendant.
  bool contains(const DisplayObject& object) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // Off: hits on the children make this container the target.
  bool childrenInputEnabled() const { return childrenInputEnabled_; }
  void setChildrenInputEnabled(bool enabled) { childrenInputEnabled_ = enabled; }
  bool tabChildren() const { return tabChildren_; }
  void setTabChildren(bool enabled) { tabChildren_ = enabled; }

 protected:
  Rect contentBounds(const Matrix& toSpace) const override;
  // Told after a child was inserted at `index` (added on top, or put at an index) and before
  // one at `index` is taken out.
  virtual void childInserted(int index, DisplayObject& child, bool onTop);
  virtual void childRemoving(int index, DisplayObject& child);

 private:
  friend class Factory;
  std::shared_ptr<DisplayObject> insert(std::shared_ptr<DisplayObject> child, int index,
                                        bool onTop);
  // Sends added and, when on the stage, added-to-stage to the whole subtree.
  void attach(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> detach(const std::shared_ptr<DisplayObject>& child);
  static void setStage(DisplayObject& root, Stage* stage);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool childrenInputEnabled_ = true;
  bool tabChildren_ = true;
};

// Every object of the subtree, in pre-order (the object first, then its children bottom
// first, each with its own children).
std::vector<std::shared_ptr<DisplayObject>> subtreeOf(const std::shared_ptr<DisplayObject>& root);

}  // namespace platform
