/*
 * Checks the static observer list of RefreshManager through the order in which observers write
 * their names. Each test registers observers from make(), which share log_, calls refreshRequest()
 * and compares the whole log. The log is not emptied between requests, so a later expectation also
 * holds the names from earlier passes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {
namespace {

// Writes its name into the shared log on each refresh, then runs what the test gives it.
class Observer : public IRefreshObserver {
 public:
  Observer(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  void refresh() override {
    log_.push_back(name_);
    if (onRefresh)
      onRefresh();
  }

  std::function<void()> onRefresh;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class RefreshManagerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Observer> make(const std::string& name) {
    return std::make_shared<Observer>(name, log_);
  }

  std::vector<std::string> log_;
  platform::VirtualClock clock_;
  // Built from clock_, which therefore has to be declared first.
  platform::Runtime runtime_{clock_};
};

TEST_F(RefreshManagerTest, RefreshesEveryObserverOnceInRegistrationOrder) {
  auto a = make("a"), b = make("b"), c = make("c");
  RefreshManager::registerObserver(b);
  RefreshManager::registerObserver(a);
  // The second registration of b neither adds an entry nor moves it: b, a, b, c is called as b, a,
  // c.
  RefreshManager::registerObserver(b);
  RefreshManager::registerObserver(c);
  RefreshManager::refreshRequest();
  EXPECT_EQ(log_, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(RefreshManagerTest, UnregisterRemovesOnlyAListedObserver) {
  auto a = make("a"), b = make("b"), stranger = make("stranger");
  RefreshManager::registerObserver(a);
  RefreshManager::registerObserver(b);
  RefreshManager::unregisterObserver(*stranger);
  RefreshManager::unregisterObserver(*a);
  RefreshManager::refreshRequest();
  EXPECT_EQ(log_, (std::vector<std::string>{"b"}));

  RefreshManager::clear();
  RefreshManager::refreshRequest();
  EXPECT_EQ(log_, (std::vector<std::string>{"b"})) << "an empty list refreshes nothing";
}

TEST_F(RefreshManagerTest, AnObserverThatIsGoneIsSkippedAndDropped) {
  auto a = make("a"), c = make("c");
  RefreshManager::registerObserver(a);
  // The temporary shared_ptr dies at the end of this statement, so the manager must not own its
  // observers; an owning list would put "gone" in the log.
  RefreshManager::registerObserver(make("gone"));
  RefreshManager::registerObserver(c);
  RefreshManager::refreshRequest();
  RefreshManager::refreshRequest();
  EXPECT_EQ(log_, (std::vector<std::string>{"a", "c", "a", "c"}));
}

TEST_F(RefreshManagerTest, ARefreshThatChangesTheListAffectsOnlyObserversNotYetCalled) {
  auto a = make("a"), b = make("b"), late = make("late");
  // A component's refresh may take another one off the list or put a new one on it.
  a->onRefresh = [&] {
    RefreshManager::unregisterObserver(*b);
    // Registered in the middle of the first pass, late is called only from the second. By then a's
    // refresh registers it again, and the duplicate is ignored: the log grows from a to a, a,
    // late.
    RefreshManager::registerObserver(late);
  };
  RefreshManager::registerObserver(a);
  RefreshManager::registerObserver(b);
  RefreshManager::refreshRequest();
  EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
  RefreshManager::refreshRequest();
  EXPECT_EQ(log_, (std::vector<std::string>{"a", "a", "late"}));
}

}  // namespace
}  // namespace vellin
