/*
 * Walks the display tree once per update and marks the output areas whose picture changed. Each
 * visited object has a record; visit() compares the object's revision and stamp with it, then
 * keeps the record, updates its child list or rebuilds it. A rebuild refreshes the subtree without
 * marking each object, because the topmost changed one marks its old and new bounds for all of it.
 * Bounds travel back up as return values, united by each container before finished() applies its
 * filters and mask.
 */
#include "platform/render/DirtyTracker.h"

#include <algorithm>
#include <iterator>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/SubtreeSignature.h"

namespace platform {

namespace {

using S = SubtreeSignature;

// A record that no object has matched yet, so that the next visit sees a change.
constexpr std::uint64_t kNeverDrawn = ~std::uint64_t{0};

// The cast is unchecked: callers must know from the record's kind that this is a container.
const std::vector<std::shared_ptr<DisplayObject>>& childrenOf(const DisplayObject& container) {
  return static_cast<const Container&>(container).children();
}

}  // namespace

// Unchanged objects keep the matrices and bounds of the output they were built for, and `output`
// is not compared with the last one, so a different output needs clear() first.
void DirtyTracker::update(const DisplayObject& stage, const DrawnBounds::Space& output,
                          DirtyRegion& region) {
  ++frame_;
  anyChange_ = false;
  space_ = output;
  region_ = &region;
  visit(stage, nullptr, output.stageToTarget, 0, false);
  region_ = nullptr;
  // Objects taken out of the tree leave their records behind; only a frame that changed
  // something can have taken any out.
  if (anyChange_)
    std::erase_if(records_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

std::optional<Rect> DirtyTracker::boundsOf(const DisplayObject& object) const {
  auto it = records_.find(&object);
  // A record from an earlier frame may belong to an object that has since left the tree or is no
  // longer followed.
  if (it == records_.end() || it->second.seen != frame_)
    return std::nullopt;
  return it->second.bounds;
}

const Rect& DirtyTracker::visit(const DisplayObject& object, const DisplayObject* parent,
                                const Matrix& parentToOutput, int margin, bool refreshing) {
  auto [it, inserted] = records_.try_emplace(&object);
  // The reference outlives the recursion below: inserting children's records into an unordered_map
  // may rehash it but does not move its elements, and records are erased only after the walk.
  Record& record = it->second;
  if (inserted || record.self.expired()) {
    // An object that died may have left its picture, and its address, to a new one.
    if (!inserted && !refreshing)
      mark(record.bounds, record.reach);
    record = Record{};
    record.self = object.weak_from_this();
    record.kind = kindOf(object);
    // The default of 0 might equal the object's own revision and hide it from the comparison
    // below.
    record.revision = kNeverDrawn;
  } else if (record.parent != parent) {
    // Joining a parent changes nothing in the object itself: where it was goes, and it is
    // seen afresh where it is now.
    mark(record.bounds, record.reach);
    // Emptied so that the old place, just marked with the old margin, is not marked again with the
    // new one.
    record.bounds = {};
    record.revision = kNeverDrawn;
  }
  record.seen = frame_;
  record.parent = parent;
  // Set only now, because the marks above need the margin that applied where the object used to
  // be.
  record.reach = margin;
  if (object.isMask()) {
    // Masks are not drawn: whatever one drew before it became a mask goes.
    if (!refreshing)
      mark(record.bounds, margin);
    record.bounds = {};
    record.revision = kNeverDrawn;
    return record.bounds;
  }

  const std::uint64_t stamp = stampOf(object, record.kind);
  const bool changed = record.revision != object.revision() || record.stamp != stamp;
  // An unchanged container is still walked, since its children's changes are found only by
  // visiting them.
  if (!changed && !refreshing) {
    if (followsChildren(record, object))
      record.bounds = finished(record, withChildren(record, object, margin, false));
    return record.bounds;
  }
  anyChange_ = true;
  const Rect before = record.bounds;
  // The revision moved, but neither the look nor the stamp did, so only the child list can need
  // work. While refreshing this shortcut is out, as an ancestor's change may have moved the
  // object.
  const bool childListOnly = !refreshing && record.revision != kNeverDrawn &&
                             followsChildren(record, object) && record.stamp == stamp &&
                             record.look == lookOf(object);
  record.revision = object.revision();
  record.stamp = stamp;
  if (childListOnly) {
    updateChildList(record, object, margin);
    return record.bounds;
  }
  rebuild(record, object, parentToOutput, margin);
  // While refreshing, the ancestor that started it marks its own bounds before and after, which
  // take in this object's.
  if (!refreshing) {
    mark(before, margin);
    mark(record.bounds, margin);
  }
  return record.bounds;
}

void DirtyTracker::rebuild(Record& record, const DisplayObject& object,
                           const Matrix& parentToOutput, int margin) {
  record.look = lookOf(object);
  record.toOutput = parentToOutput * object.matrix();
  record.margin = FilterEffects::margin(object.filters(), space_.filterScale);
  record.maskClip.reset();
  if (const auto& mask = object.mask()) {
    record.maskClip = DrawnBounds::coverage(
        *mask, record.toOutput * DrawnBounds::maskToObject(object, *mask), space_);
  }
  // Children of a hidden, turned or squashed object are not visited, so their records go stale and
  // update() drops them at the end of the frame.
  record.children.clear();
  record.own = {};
  if (!object.visible()) {
    record.bounds = {};
  } else if (object.is3D()) {
    // A turned subtree is one picture: its stamp covers every object in it.
    record.bounds = DrawnBounds::turned(object, parentToOutput, space_);
  } else if (!record.toOutput.isInvertible()) {
    // A matrix without an inverse flattens the object to a line or a point, which draws nothing.
    record.bounds = {};
  } else {
    record.own = DrawnBounds::own(object, record.toOutput, space_);
    if (record.kind == Kind::Container) {
      for (const auto& child : childrenOf(object))
        record.children.push_back(child.get());
    }
    record.bounds = finished(record, followsChildren(record, object)
                                         ? withChildren(record, object, margin, true)
                                         : record.own);
  }
}

// Children that joined mark their own areas as new; children that left, and children whose
// order changed, mark where they were.
void DirtyTracker::updateChildList(Record& record, const DisplayObject& object, int margin) {
  std::vector<const DisplayObject*> previous = std::move(record.children);
  record.children.clear();
  for (const auto& child : childrenOf(object))
    record.children.push_back(child.get());

  auto sorted = [](std::vector<const DisplayObject*> list) {
    std::sort(list.begin(), list.end());
    return list;
  };
  // Sorted by address, as the set algorithms require. From A B C to C A D, B has left and A and C
  // stayed; their order went from A C to C A, so the old places of all three are marked, and D
  // marks itself when visited.
  const auto before = sorted(previous), now = sorted(record.children);
  std::vector<const DisplayObject*> left, stayed;
  std::set_difference(before.begin(), before.end(), now.begin(), now.end(),
                      std::back_inserter(left));
  std::set_intersection(before.begin(), before.end(), now.begin(), now.end(),
                        std::back_inserter(stayed));
  // A child's picture spreads by this container's filters as well as by those of its ancestors:
  // margins of 4 and 3 make 7.
  const int inner = margin + record.margin;
  auto markOld = [&](const DisplayObject* child) {
    // A child that left may be destroyed already, so its pointer serves only as a key and is never
    // followed.
    if (auto found = records_.find(child); found != records_.end())
      mark(found->second.bounds, inner);
  };
  for (const auto* child : left)
    markOld(child);
  auto staying = [&](std::vector<const DisplayObject*> list) {
    std::erase_if(list, [&](const DisplayObject* c) {
      return !std::binary_search(stayed.begin(), stayed.end(), c);
    });
    return list;
  };
  if (staying(previous) != staying(record.children)) {
    for (const auto* child : stayed)
      markOld(child);
  }
  // Comes last, because visiting the children overwrites the old bounds that markOld reads.
  record.bounds = finished(record, withChildren(record, object, margin, false));
}

Rect DirtyTracker::withChildren(const Record& record, const DisplayObject& object, int margin,
                                bool refreshing) {
  Rect drawn = record.own;
  for (const auto& child : childrenOf(object)) {
    drawn =
        drawn.united(visit(*child, &object, record.toOutput, margin + record.margin, refreshing));
  }
  return drawn;
}

Rect DirtyTracker::finished(const Record& record, const Rect& drawn) {
  if (drawn.isEmpty())
    return {};
  // The mask cuts the filtered picture, so the margin is added before clipping.
  Rect result = DrawnBounds::grown(drawn, record.margin);
  return record.maskClip ? result.intersected(*record.maskClip) : result;
}

bool DirtyTracker::followsChildren(const Record& record, const DisplayObject& object) {
  return record.kind == Kind::Container && object.visible() && !object.is3D() &&
         record.toOutput.isInvertible();
}

void DirtyTracker::mark(const Rect& area, int margin) {
  // region_ is set only during update(), so marking works only within the walk.
  if (!area.isEmpty())
    region_->add(DrawnBounds::grown(area, margin));
}

// Asked once, when a record is made; later visits use the stored kind and skip the casts. The
// first match wins.
DirtyTracker::Kind DirtyTracker::kindOf(const DisplayObject& object) {
  if (dynamic_cast<const Container*>(&object))
    return Kind::Container;
  if (dynamic_cast<const Shape*>(&object))
    return Kind::Shape;
  if (dynamic_cast<const Bitmap*>(&object))
    return Kind::Bitmap;
  if (dynamic_cast<const TextField*>(&object))
    return Kind::Text;
  return Kind::Plain;
}

DirtyTracker::Look DirtyTracker::lookOf(const DisplayObject& object) {
  std::uint64_t filters = 0;
  for (const auto& filter : object.filters())
    filters = S::mix(filters, filter.get());
  // The mask is compared by identity alone; a change inside it shows in the stamp.
  return {object.matrix(),         object.alpha(),     object.visible(),
          object.colorTransform(), object.blendMode(), filters,
          object.mask().get(),     object.rotationX(), object.rotationY()};
}

std::uint64_t DirtyTracker::stampOf(const DisplayObject& object, Kind kind) {
  std::uint64_t stamp = 0;
  if (kind == Kind::Shape)
    stamp = static_cast<const Shape&>(object).graphics().revision();
  if (kind == Kind::Bitmap)
    stamp = S::contentOf(object);
  if (const auto& mask = object.mask())
    stamp = S::mix(stamp, S::ofMask(*mask));
  // The walk does not enter a turned object, so a change deep inside it can be noticed only here.
  if (object.is3D())
    stamp = S::mix(stamp, S::of(object));
  return stamp;
}

}  // namespace platform
