#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"
#include "platform/render/Forward.h"
#include "platform/render/PixelRect.h"

namespace platform {

// The filtered pictures of objects (their subtree drawn into a layer, then shadows, glows,
// bevels, blurs and colour matrices applied), kept for as long as nothing they show, their
// size, their place on the target or the output's scale changes: drawing such an object again
// is one composite. A picture whose key no longer matches is dropped and made again.
class FilterCache {
 public:
  // What a kept picture was made from.
  struct Key {
    // The subtree's objects, revisions, drawings and masks (SubtreeSignature::of).
    std::uint64_t signature = 0;
    Matrix toTarget;
    Matrix stageToTarget;
    double filterScale = 1;
    bool smoothing = true;
    PixelRect area;
    friend bool operator==(const Key&, const Key&) = default;
  };

  FilterCache();
  ~FilterCache();
  FilterCache(const FilterCache&) = delete;
  FilterCache& operator=(const FilterCache&) = delete;

  // The object's kept picture when it was made from `key`, else null (and any other picture of
  // the object dropped).
  const Layer* find(const DisplayObject& object, const Key& key);
  // Keeps `picture` as the object's, made from `key`; the least recently used pictures go
  // while all of them together would hold more than the budget.
  const Layer& keep(const DisplayObject& object, const Key& key, std::unique_ptr<Layer> picture);
  // Drops the pictures of objects that `drawn` no longer finds, and of objects that died.
  void keepOnly(const std::function<bool(const DisplayObject&)>& drawn);
  void clear();

  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

  // The pixels the kept pictures may hold together, in bytes.
  static constexpr std::size_t kBudgetBytes = std::size_t{24} << 20;

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> self;
    Key key;
    std::unique_ptr<Layer> picture;
    std::uint64_t used = 0;
  };
  using Entries = std::unordered_map<const DisplayObject*, Entry>;

  Entries::iterator drop(Entries::iterator entry);
  static std::size_t bytesOf(const Layer& picture);

  Entries entries_;
  std::size_t bytes_ = 0;
  std::uint64_t uses_ = 0;
};

}  // namespace platform
