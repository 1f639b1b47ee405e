#include "vellin/utils/RefreshManager.h"

#include <algorithm>

namespace vellin {

bool RefreshManager::isListed(const IRefreshObserver& observer) {
  return std::any_of(observers_.begin(), observers_.end(),
                     [&](const auto& entry) { return entry.lock().get() == &observer; });
}

void RefreshManager::registerObserver(const std::shared_ptr<IRefreshObserver>& observer) {
  if (observer && !isListed(*observer))
    observers_.push_back(observer);
}

void RefreshManager::unregisterObserver(const IRefreshObserver& observer) {
  std::erase_if(observers_, [&](const auto& entry) { return entry.lock().get() == &observer; });
}

void RefreshManager::refreshRequest() {
  // A refresh may register or unregister others, so the walk goes over a copy and asks the
  // list before each call.
  const auto listed = observers_;
  for (const auto& entry : listed) {
    auto observer = entry.lock();
    if (!observer) {
      std::erase_if(observers_, [](const auto& held) { return held.expired(); });
      continue;
    }
    if (isListed(*observer))
      observer->refresh();
  }
}

void RefreshManager::clear() {
  observers_.clear();
}

}  // namespace vellin
