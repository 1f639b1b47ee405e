/*
 * Keeps the ordered child list and, with it, each child's parent_ and stage_ pointers. Additions
 * run through insert and attach, removals through detach, and moves within the list through
 * setChildIndex. The list holds shared ownership while parent_ is a plain pointer, so both must
 * change together. Events are dispatched synchronously and listeners may alter the tree, so the
 * code checks parent, index and stage again after sending. The hooks childInserted and
 * childRemoving let a subclass follow the changes to the list.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/display/Factory.h"

namespace platform {

namespace {

// Gathers owning pointers before any event goes out, so listeners can rearrange the tree without
// disturbing the walk or destroying an object still on the list.
void collect(const std::shared_ptr<DisplayObject>& object,
             std::vector<std::shared_ptr<DisplayObject>>& out) {
  out.push_back(object);
  if (auto* container = dynamic_cast<Container*>(object.get())) {
    for (const auto& child : container->children())
      collect(child, out);
  }
}

void send(DisplayObject& object, const char* type) {
  Event event(type);
  object.dispatchEvent(event);
}

}  // namespace

std::vector<std::shared_ptr<DisplayObject>> subtreeOf(const std::shared_ptr<DisplayObject>& root) {
  std::vector<std::shared_ptr<DisplayObject>> out;
  if (root)
    collect(root, out);
  return out;
}

// Children may outlive the container, so their plain parent_ pointer is cleared; no removal events
// are sent here.
Container::~Container() {
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    if (stage_)
      setStage(*child, nullptr);
  }
}

const ClassInfo& Container::staticClassInfo() {
  static const ClassInfo info("platform.Container", &InteractiveObject::staticClassInfo());
  return info;
}

std::shared_ptr<DisplayObject> Container::newInstance() const {
  return Factory::make<Container>();
}

std::shared_ptr<DisplayObject> Container::addChild(std::shared_ptr<DisplayObject> child) {
  return insert(std::move(child), numChildren(), true);
}

std::shared_ptr<DisplayObject> Container::addChildAt(std::shared_ptr<DisplayObject> child,
                                                     int index) {
  return insert(std::move(child), index, false);
}

std::shared_ptr<DisplayObject> Container::insert(std::shared_ptr<DisplayObject> child, int index,
                                                 bool onTop) {
  if (!child)
    throw std::invalid_argument("A child must not be null.");
  // Starts at this container, so adding it to itself is caught too. A cycle would make every walk
  // along parent_ endless.
  for (const DisplayObject* a = this; a; a = a->parent_) {
    if (a == child.get()) {
      throw std::invalid_argument("An object cannot be added to itself or to its descendants.");
    }
  }
  // A child already here only moves and hears no events. With A, B, C, addChild(A) passes index 3,
  // which becomes 2 and gives B, C, A.
  if (child->parent_ == this) {
    setChildIndex(*child, std::min(index, numChildren() - 1));
    return child;
  }
  if (child->parent_)
    child->parent_->removeChild(*child);
  // Clamped only after the old parent let go, as its listeners may have changed this list.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // The list, parent_ and the subclass's bookkeeping are complete before attach lets listeners
  // run.
  childInserted(index, *child, onTop);
  attach(child);
  return child;
}

void Container::attach(const std::shared_ptr<DisplayObject>& child) {
  send(*child, Event::ADDED);
  // A listener may take the child off again, hence the parent check that follows.
  if (!stage_ || child->parent_ != this)
    return;
  setStage(*child, stage_);
  // Everyone knows the stage before anyone hears of it; a listener may take objects off again.
  for (const auto& object : subtreeOf(child)) {
    if (object->stage_)
      send(*object, Event::ADDED_TO_STAGE);
  }
}

std::shared_ptr<DisplayObject> Container::removeChild(const DisplayObject& child) {
  int index = childIndex(child);
  if (index < 0)
    return nullptr;
  return detach(children_[static_cast<std::size_t>(index)]);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren())
    return nullptr;
  return detach(children_[static_cast<std::size_t>(index)]);
}

void Container::removeChildren() {
  while (!children_.empty())
    removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> Container::detach(const std::shared_ptr<DisplayObject>& child) {
  // The parameter can refer to the very element of children_ that is erased below, so a separate
  // owner is needed.
  std::shared_ptr<DisplayObject> keep = child;
  auto self = weak_from_this().lock();
  // Removal notices go out while the subtree is still in place.
  send(*keep, Event::REMOVED);
  if (keep->stage_) {
    for (const auto& object : subtreeOf(keep)) {
      if (object->stage_)
        send(*object, Event::REMOVED_FROM_STAGE);
    }
  }
  // Looked up afresh, since listeners may have shifted or removed the child.
  int index = childIndex(*keep);
  if (index < 0)
    return keep;  // a listener moved it already
  // Runs before the erase, while index and parent_ still describe the child; Clip's override
  // depends on both.
  childRemoving(index, *keep);
  children_.erase(children_.begin() + index);
  keep->parent_ = nullptr;
  setStage(*keep, nullptr);
  return keep;
}

// Updates the pointer through the whole subtree without sending events; callers do that
// themselves.
void Container::setStage(DisplayObject& root, Stage* stage) {
  root.stage_ = stage;
  if (auto* container = dynamic_cast<Container*>(&root)) {
    for (const auto& child : container->children_)
      setStage(*child, stage);
  }
}

std::shared_ptr<DisplayObject> Container::childAt(int index) const {
  if (index < 0 || index >= numChildren())
    return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Container::childIndex(const DisplayObject& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child)
      return static_cast<int>(i);
  }
  return -1;
}

// Searches direct children only; among equal names the bottommost wins.
std::shared_ptr<DisplayObject> Container::childByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name)
      return child;
  }
  return nullptr;
}

// The index is the final position: with A, B, C, D, moving A to 2 gives B, C, A, D. No events are
// sent, but both hooks run, so in a Clip a timeline child moved this way passes to code, as if it
// had been removed.
void Container::setChildIndex(const DisplayObject& child, int index) {
  int from = childIndex(child);
  if (from < 0)
    return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == from)
    return;
  auto keep = children_[static_cast<std::size_t>(from)];
  childRemoving(from, *keep);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  childInserted(index, *keep, false);
  changed();
}

bool Container::contains(const DisplayObject& object) const {
  for (const DisplayObject* o = &object; o; o = o->parent_) {
    if (o == this)
      return true;
  }
  return false;
}

// Joins the own content with each child's masked bounds, carried by the child's flat matrix;
// invisible children count too.
Rect Container::contentBounds(const Matrix& toSpace) const {
  Rect result = DisplayObject::contentBounds(toSpace);
  for (const auto& child : children_) {
    result = result.united(child->clippedBounds(toSpace * child->matrix()));
  }
  return result;
}

void Container::childInserted(int, DisplayObject&, bool) {
  changed();
}

void Container::childRemoving(int, DisplayObject&) {
  changed();
}

}  // namespace platform
