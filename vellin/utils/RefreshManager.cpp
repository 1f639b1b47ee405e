#include "vellin/utils/RefreshManager.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace vellin {

RefreshManager::Fields& RefreshManager::fields() {
  return platform::currentState<Fields>();
}

bool RefreshManager::isListed(const IRefreshObserver& observer) {
  const auto& observers = fields().observers;
  return std::any_of(observers.begin(), observers.end(),
                     [&](const auto& entry) { return entry.lock().get() == &observer; });
}

void RefreshManager::registerObserver(const std::shared_ptr<IRefreshObserver>& observer) {
  if (observer && !isListed(*observer))
    fields().observers.push_back(observer);
}

void RefreshManager::unregisterObserver(const IRefreshObserver& observer) {
  // Components unregister as they go, which may be while the course ends.
  auto* f = platform::currentStateIfMade<Fields>();
  if (!f)
    return;
  std::erase_if(f->observers, [&](const auto& entry) { return entry.lock().get() == &observer; });
}

void RefreshManager::refreshRequest() {
  // A refresh may register or unregister others, so the walk goes over a copy and asks the
  // list before each call.
  const auto listed = fields().observers;
  for (const auto& entry : listed) {
    auto observer = entry.lock();
    if (!observer) {
      std::erase_if(fields().observers, [](const auto& held) { return held.expired(); });
      continue;
    }
    if (isListed(*observer))
      observer->refresh();
  }
}

void RefreshManager::clear() {
  fields().observers.clear();
}

}  // namespace vellin
