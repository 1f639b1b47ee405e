#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace platform {

// What the renderer made from display objects and keeps from one frame to the next, one `Kept`
// an object, with the `Key` it was made from: kept for as long as the key still matches, and
// within a budget of bytes (`Kept::bytes()`), the least recently used going first.
template <class Key, class Kept>
class KeptPerObject {
 public:
  explicit KeptPerObject(std::size_t budgetBytes) : budget_(budgetBytes) {}
  KeptPerObject(const KeptPerObject&) = delete;
  KeptPerObject& operator=(const KeptPerObject&) = delete;

  // What the object keeps when it was made from `key`, else null (and whatever else the object
  // kept dropped).
  const Kept* find(const DisplayObject& object, const Key& key) {
    auto entry = entries_.find(&object);
    if (entry == entries_.end())
      return nullptr;
    // An object that died may have left its address to a new one.
    if (entry->second.key != key || entry->second.self.expired() ||
        entry->second.self.lock().get() != &object) {
      drop(entry);
      return nullptr;
    }
    entry->second.used = ++uses_;
    return entry->second.kept.get();
  }

  // Keeps `made` as the object's, made from `key`.
  const Kept& keep(const DisplayObject& object, const Key& key, std::unique_ptr<Kept> made) {
    if (auto old = entries_.find(&object); old != entries_.end())
      drop(old);
    const std::size_t needed = made->bytes();
    while (!entries_.empty() && bytes_ + needed > budget_) {
      drop(std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        return a.second.used < b.second.used;
      }));
    }
    bytes_ += needed;
    auto& entry = entries_[&object];
    entry = {object.weak_from_this(), key, std::move(made), ++uses_};
    return *entry.kept;
  }

  // Drops what objects that `drawn` no longer finds kept, and what objects that died kept.
  void keepOnly(const std::function<bool(const DisplayObject&)>& drawn) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      const auto self = entry->second.self.lock();
      entry = self && self.get() == entry->first && drawn(*self) ? std::next(entry) : drop(entry);
    }
  }

  void clear() {
    entries_.clear();
    bytes_ = 0;
  }

  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> self;
    Key key;
    std::unique_ptr<Kept> kept;
    std::uint64_t used = 0;
  };
  using Entries = std::unordered_map<const DisplayObject*, Entry>;

  typename Entries::iterator drop(typename Entries::iterator entry) {
    bytes_ -= entry->second.kept->bytes();
    return entries_.erase(entry);
  }

  std::size_t budget_;
  Entries entries_;
  std::size_t bytes_ = 0;
  std::uint64_t uses_ = 0;
};

}  // namespace platform
