/*
 * Holds finished filter pictures by object address under a shared byte budget. Each entry has a
 * weak reference to its object, the key it was made with and a use stamp; find returns a picture
 * only while the reference and key still hold, and keep makes room by dropping the longest unused.
 * Single entries are removed through drop, so that bytes_ stays the sum of what is kept.
 */
#include "platform/render/FilterCache.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/render/Layer.h"

namespace platform {

FilterCache::FilterCache() = default;
FilterCache::~FilterCache() = default;

const Layer* FilterCache::find(const DisplayObject& object, const Key& key) {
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
  return entry->second.picture.get();
}

const Layer& FilterCache::keep(const DisplayObject& object, const Key& key,
                               std::unique_ptr<Layer> picture) {
  if (auto old = entries_.find(&object); old != entries_.end())
    drop(old);
  const std::size_t needed = bytesOf(*picture);
  // At the 24 MiB budget, six pictures of 4,000,000 bytes fit and a seventh drops the longest
  // unused; one larger than the whole budget is still kept, alone.
  while (!entries_.empty() && bytes_ + needed > kBudgetBytes) {
    drop(std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.used < b.second.used;
    }));
  }
  bytes_ += needed;
  auto& entry = entries_[&object];
  entry = {object.weak_from_this(), key, std::move(picture), ++uses_};
  return *entry.picture;
}

void FilterCache::keepOnly(const std::function<bool(const DisplayObject&)>& drawn) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    // The lock keeps the object alive while drawn looks at it.
    const auto self = entry->second.self.lock();
    entry = self && self.get() == entry->first && drawn(*self) ? std::next(entry) : drop(entry);
  }
}

void FilterCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

FilterCache::Entries::iterator FilterCache::drop(Entries::iterator entry) {
  // Measured again here, so a layer must not change size while kept, or bytes_ would drift.
  bytes_ -= bytesOf(*entry->second.picture);
  return entries_.erase(entry);
}

std::size_t FilterCache::bytesOf(const Layer& picture) {
  return picture.ok() ? static_cast<std::size_t>(picture.stride()) *
                            static_cast<std::size_t>(picture.area().height)
                      : 0;
}

}  // namespace platform
