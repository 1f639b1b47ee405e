/*
 * Finds the display object under a stage point and turns presses, moves, releases and touches into
 * pointer events for it. Each pointer action records the position, finds the target, updates the
 * hover state and then sends its own event, so enter and leave arrive before the press, move or
 * release that caused them. The tree walks carry the point down from parent to child and respect
 * visibility and masks. Touches reach the observers first, and one finger at a time then drives
 * the same press, move and release path as a mouse.
 */
#include "platform/display/PointerInput.h"

#include <algorithm>

#include "platform/display/Container.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace platform {

namespace {

// Has three outcomes: a miss, a hit with its target, and a hit nobody has claimed yet. The last
// one is passed upwards until an ancestor that takes input fills itself in.
struct Hit {
  bool hit = false;
  // The object that takes the event; null while the hit still needs an ancestor to take it.
  DisplayObject* target = nullptr;
};

// The stage point in the coordinates of the object's parent (the stage's for a loose object).
std::optional<Point> inParentOf(const DisplayObject& object, Point stagePoint) {
  // Empty when the parent cannot map the point back into its own coordinates; callers then count
  // it as a miss.
  return object.parent() ? object.parent()->fromGlobal(stagePoint) : stagePoint;
}

bool takesInput(const DisplayObject& object) {
  auto* interactive = dynamic_cast<const InteractiveObject*>(&object);
  return interactive && interactive->inputEnabled();
}

bool isWithin(const DisplayObject& outer, const DisplayObject& inner) {
  auto* container = dynamic_cast<const Container*>(&outer);
  return container && container->contains(inner);
}

}  // namespace

// Geometry alone, with or without the rules for what may be hit at all. The walk carries the
// point in the parent's coordinates, so turned objects take it through their perspective.
struct PointerInputWalk {
  // `asMask` lifts the visibility and mask rules for the mask object itself, which would otherwise
  // never be hit. Its children are walked with false, so hidden ones add nothing to the mask's
  // area.
  static bool geometry(const DisplayObject& object, Point stagePoint, Point inParent, bool asMask) {
    if (!asMask && (!object.visible() || object.isMask()))
      return false;
    auto local = object.fromParent(inParent);
    if (!local)
      return false;
    // The mask is tested from the stage point, not from `local`, because it may hang under a
    // different parent.
    if (object.mask() && !hitsMask(*object.mask(), stagePoint))
      return false;
    if (object.hitsOwnContent(*local))
      return true;
    if (auto* container = dynamic_cast<const Container*>(&object)) {
      for (const auto& child : container->children()) {
        if (geometry(*child, stagePoint, *local, false))
          return true;
      }
    }
    return false;
  }

  static bool hitsMask(const DisplayObject& mask, Point stagePoint) {
    // Maps through the mask's own parent, wherever that sits in the tree.
    auto inParent = inParentOf(mask, stagePoint);
    return inParent && geometry(mask, stagePoint, *inParent, true);
  }

  // The topmost object whose own drawing lies under the point, input switches aside.
  static const DisplayObject* topmost(const DisplayObject& object, Point stagePoint,
                                      Point inParent) {
    if (!object.visible() || object.isMask())
      return nullptr;
    auto local = object.fromParent(inParent);
    if (!local)
      return nullptr;
    if (object.mask() && !hitsMask(*object.mask(), stagePoint))
      return nullptr;
    if (auto* container = dynamic_cast<const Container*>(&object)) {
      const auto& children = container->children();
      // Later children lie above earlier ones, and children lie above their parent's own drawing,
      // so the walk goes backwards and tries `object` itself last.
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (const auto* hit = topmost(**it, stagePoint, *local))
          return hit;
      }
    }
    return object.hitsOwnContent(*local) ? &object : nullptr;
  }

  // Goes front to back as topmost does, but also decides who answers for the hit. A shape that
  // takes no input, inside a container that does, reports a hit without a target, and the
  // container then names itself.
  static Hit target(const DisplayObject& object, Point stagePoint, Point inParent) {
    if (!object.visible() || object.isMask())
      return {};
    auto local = object.fromParent(inParent);
    if (!local)
      return {};
    if (object.mask() && !hitsMask(*object.mask(), stagePoint))
      return {};
    // The walk is const, but the target must be able to receive events.
    auto* self = const_cast<DisplayObject*>(&object);
    const bool takes = takesInput(object);
    if (auto* container = dynamic_cast<const Container*>(&object)) {
      const auto& children = container->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Hit hit = target(**it, stagePoint, *local);
        if (!hit.hit)
          continue;
        // Checked before the child's own target is looked at, so a container with its children's
        // input off replaces even a child that would have taken the event.
        if (!container->childrenInputEnabled()) {
          // The container answers for its children; with its own input off too, the whole
          // subtree lets the pointer through to what lies beneath.
          if (!takes)
            return {};
          return {true, self};
        }
        // A target found deeper down wins over its ancestors, so it is passed up unchanged.
        if (hit.target)
          return hit;
        return {true, takes ? self : nullptr};
      }
    }
    if (object.hitsOwnContent(*local))
      return {true, takes ? self : nullptr};
    return {};
  }
};

bool PointerInput::hitsSubtree(const DisplayObject& object, Point stagePoint) {
  auto inParent = inParentOf(object, stagePoint);
  return inParent && PointerInputWalk::geometry(object, stagePoint, *inParent, false);
}

std::shared_ptr<DisplayObject> PointerInput::targetAt(Point stagePoint) const {
  Hit hit = PointerInputWalk::target(stage_, stagePoint, stagePoint);
  // A miss and a hit that nobody claimed both fall back to the stage, so the target is never null.
  DisplayObject* target = hit.target ? hit.target : &stage_;
  return target->shared_from_this();
}

bool PointerInput::isTopmostWithin(const DisplayObject& object, Point stagePoint) const {
  const auto* top = PointerInputWalk::topmost(stage_, stagePoint, stagePoint);
  // True also when the topmost object is a descendant, so a button counts as topmost when its
  // label is what lies under the point.
  return top && (top == &object || isWithin(object, *top));
}

void PointerInput::send(const std::shared_ptr<DisplayObject>& target, const char* type,
                        bool bubbles) {
  if (!target)
    return;
  // The event takes its position and button state from the members, so callers must set those
  // before sending.
  PointerEvent event(type, bubbles, position_, target->globalToLocal(position_), down_);
  if (Runtime::hasCurrent()) {
    runGuarded(Runtime::current().errorSink(), [&] { target->dispatchEvent(event); });
  } else {
    target->dispatchEvent(event);
  }
}

// Compares the new chain, from the target up to the root, with the last one. Moving between two
// buttons in one panel sends a leave to the first and an enter to the second, and nothing to the
// panel, which is in both chains. The strong references keep the objects alive while listeners
// run.
void PointerInput::updateHover(const std::shared_ptr<DisplayObject>& target) {
  std::vector<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* o = target.get(); o; o = o->parent())
    chain.push_back(o->shared_from_this());

  auto inChain = [](const std::vector<std::shared_ptr<DisplayObject>>& list,
                    const DisplayObject* object) {
    return std::any_of(list.begin(), list.end(), [&](const auto& o) { return o.get() == object; });
  };
  std::vector<std::shared_ptr<DisplayObject>> previous;
  // Objects destroyed since the last update drop out here and get no leave event.
  for (const auto& weak : hovered_) {
    if (auto object = weak.lock())
      previous.push_back(object);
  }
  // Stored before any event goes out, so a listener that causes another update compares against
  // the new chain.
  hovered_.assign(chain.begin(), chain.end());

  cursor_ = Cursor::Arrow;
  // One object in the chain asking for the hand is enough, so a container's setting covers its
  // children.
  for (const auto& object : chain) {
    auto* interactive = dynamic_cast<InteractiveObject*>(object.get());
    if (interactive && interactive->handCursor())
      cursor_ = Cursor::Hand;
  }

  for (const auto& object : previous) {
    if (!inChain(chain, object.get()))
      send(object, PointerEvent::LEAVE, false);
  }
  // Enters run from the outermost object inwards, the reverse of the leaves above, which start at
  // the innermost.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!inChain(previous, it->get()))
      send(*it, PointerEvent::ENTER, false);
  }
}

void PointerInput::press(Point stagePoint) {
  position_ = stagePoint;
  down_ = true;
  auto target = targetAt(stagePoint);
  updateHover(target);
  // Remembered before the press is sent, so a listener that triggers a release already finds the
  // pressed object.
  pressed_ = target;
  send(target, PointerEvent::PRESS, true);
}

void PointerInput::move(Point stagePoint) {
  position_ = stagePoint;
  auto target = targetAt(stagePoint);
  updateHover(target);
  send(target, PointerEvent::MOVE, true);
}

void PointerInput::release(Point stagePoint) {
  position_ = stagePoint;
  down_ = false;
  auto target = targetAt(stagePoint);
  updateHover(target);
  auto pressed = pressed_.lock();
  // Taken and cleared before any listener of the release runs, so one press cannot produce two
  // clicks.
  pressed_.reset();
  send(target, PointerEvent::RELEASE, true);
  if (!pressed)
    return;
  // Same target gives a click, and a release elsewhere gives a release outside. Pressing a
  // container and releasing over its child gives neither, since the pointer is still within the
  // pressed object.
  if (pressed == target) {
    send(target, PointerEvent::CLICK, true);
  } else if (!isWithin(*pressed, *target)) {
    send(pressed, PointerEvent::RELEASE_OUTSIDE, false);
  }
}

void PointerInput::notifyTouch(TouchPhase phase, int touchId, Point stagePoint) {
  // Observers that are no longer alive are dropped here, at the next touch of any kind.
  std::erase_if(touchObservers_, [](const TouchObserver& observer) { return !observer.alive(); });
  // A copy: an observer may add or remove observers.
  const auto observers = touchObservers_;
  for (const auto& observer : observers)
    observer(phase, touchId, stagePoint);
}

void PointerInput::touchBegin(int touchId, Point stagePoint) {
  notifyTouch(TouchPhase::Begin, touchId, stagePoint);
  if (pointerTouch_) {
    // A second finger makes the touch a gesture: the first finger's press ends without a click.
    if (auto pressed = pressed_.lock()) {
      // With nothing pressed any more, lifting the first finger still sends its release but no
      // click. That finger stays the pointer, so its moves keep being sent.
      pressed_.reset();
      send(pressed, PointerEvent::RELEASE_OUTSIDE, false);
    }
    return;
  }
  pointerTouch_ = touchId;
  press(stagePoint);
}

void PointerInput::touchMove(int touchId, Point stagePoint) {
  notifyTouch(TouchPhase::Move, touchId, stagePoint);
  // With no pointer touch the optional is empty and equals no id, so other fingers reach only the
  // observers.
  if (pointerTouch_ == touchId)
    move(stagePoint);
}

void PointerInput::touchEnd(int touchId, Point stagePoint) {
  notifyTouch(TouchPhase::End, touchId, stagePoint);
  if (pointerTouch_ != touchId)
    return;
  // Cleared before the release events go out, so the next touch to begin can become the pointer. A
  // second finger still down is not promoted, because only touchBegin assigns the role.
  pointerTouch_.reset();
  release(stagePoint);
}

}  // namespace platform
