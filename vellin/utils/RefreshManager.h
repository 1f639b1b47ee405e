#pragma once

#include <memory>
#include <vector>

#include "vellin/interfaces/IRefreshObserver.h"

namespace vellin {

// The components that the refresh button restarts, in registration order. Observers are held
// weakly: one that is gone is dropped when a refresh meets it.
class RefreshManager {
 public:
  RefreshManager() = delete;

  // Appends the observer unless it is listed. (`register` is a reserved word in C++.)
  static void registerObserver(const std::shared_ptr<IRefreshObserver>& observer);
  // Removes the observer if it is listed.
  static void unregisterObserver(const IRefreshObserver& observer);
  // Calls refresh() on every observer listed when the call begins and still listed when its
  // turn comes, in registration order.
  static void refreshRequest();
  // Empties the list.
  static void clear();

 private:
  static bool isListed(const IRefreshObserver& observer);

  // The list, kept for the running course.
  struct Fields {
    std::vector<std::weak_ptr<IRefreshObserver>> observers;
  };
  static Fields& fields();
};

}  // namespace vellin
