#pragma once

namespace vellin {

// Something the refresh button restarts.
class IRefreshObserver {
 public:
  virtual ~IRefreshObserver() = default;

  // Restores the start state.
  virtual void refresh() = 0;

 protected:
  IRefreshObserver() = default;
  IRefreshObserver(const IRefreshObserver&) = default;
  IRefreshObserver& operator=(const IRefreshObserver&) = default;
};

}  // namespace vellin
