#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/DrawnBounds.h"
#include "platform/render/Forward.h"

namespace platform {

// Remembers, for every drawn object, what it showed when last drawn and where it drew, and
// finds what has changed since: a change marks where the object drew before and where it
// draws now, a value set to what it was marks nothing, and a still page marks nothing at all.
// Objects are compared by revision, so a frame in which nothing changed costs one walk.
class DirtyTracker {
 public:
  // Walks the tree, marking in `region` (output pixels) what changed since the last update.
  void update(const DisplayObject& stage, const DrawnBounds::Space& output, DirtyRegion& region);
  // Forgets every object: the next update sees all of them as new.
  void clear() { records_.clear(); }
  // Where the object's subtree drew at the last update, in output pixels; nullopt for an
  // object the tracker does not follow (one inside a turned object or a mask).
  std::optional<Rect> boundsOf(const DisplayObject& object) const;

 private:
  enum class Kind { Plain, Container, Shape, Bitmap, Text };
  // What a container shows apart from its children, to tell a change of its child list from
  // one of its own looks.
  struct Look {
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    ColorTransform colour;
    BlendMode blend = BlendMode::Normal;
    std::uint64_t filters = 0;
    const DisplayObject* mask = nullptr;
    double rotationX = 0, rotationY = 0;

    friend bool operator==(const Look&, const Look&) = default;
  };
  struct Record {
    std::weak_ptr<const DisplayObject> self;
    Kind kind = Kind::Plain;
    std::uint64_t revision = 0;
    // What the object shows beyond its own revision: its drawing, its pixels, its mask, a
    // turned object's whole subtree.
    std::uint64_t stamp = 0;
    Look look;
    Matrix toOutput;
    int margin = 0;
    std::optional<Rect> maskClip;
    Rect own;
    Rect bounds;
    std::vector<const DisplayObject*> children;
    // Where the last visit found the object: its parent, and its ancestors' filter margin.
    const DisplayObject* parent = nullptr;
    int reach = 0;
    std::uint64_t seen = 0;
  };

  const Rect& visit(const DisplayObject& object, const DisplayObject* parent,
                    const Matrix& parentToOutput, int margin, bool refreshing);
  void rebuild(Record& record, const DisplayObject& object, const Matrix& parentToOutput,
               int margin);
  void updateChildList(Record& record, const DisplayObject& object, int margin);
  // The record's own drawing with its children's, visiting them.
  Rect withChildren(const Record& record, const DisplayObject& object, int margin, bool refreshing);
  // `drawn` grown by the record's filters and clipped to its mask.
  static Rect finished(const Record& record, const Rect& drawn);
  // Whether the children draw where the record says: a visible, flat, unsquashed container.
  static bool followsChildren(const Record& record, const DisplayObject& object);
  void mark(const Rect& area, int margin);

  static Kind kindOf(const DisplayObject& object);
  static Look lookOf(const DisplayObject& object);
  static std::uint64_t stampOf(const DisplayObject& object, Kind kind);

  std::unordered_map<const DisplayObject*, Record> records_;
  std::uint64_t frame_ = 0;
  bool anyChange_ = false;
  DrawnBounds::Space space_;
  DirtyRegion* region_ = nullptr;
};

}  // namespace platform
