#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/events/Event.h"
#include "vellin/interfaces/IExternalSWF.h"
#include "vellin/interfaces/IMasterContainer.h"
#include "vellin/utils/SWFLoadManager.h"

namespace vellin {

// The single entry for every change of content movie: the four common locations, and any
// movie by its path. A change takes the shown movie away, loads the new one (or takes it from
// the load manager's cache) and hands it to the master container. A movie that cannot be
// loaded is replaced by the movie shown before it, and failing that by the home movie.
class NavigationManager {
 public:
  NavigationManager() = delete;

  static constexpr int LOCATION_HOME = 1;
  static constexpr int LOCATION_BACK = 2;
  static constexpr int LOCATION_PREV = 3;
  static constexpr int LOCATION_NEXT = 4;

  // Keeps the container, without keeping it alive, and makes a new load manager.
  template <class Container>
  static void init(Container& container) {
    initWith(container, container.lifetimeToken());
  }
  // Loads the movie of the location; a location the shown movie does not have (an empty
  // path) and any other value do nothing.
  static void commonLocationRequest(int locationID);
  // Nothing for the path of the movie last delivered, nor while a load runs. Otherwise the
  // container takes its movie away and the movie at `path` follows.
  static void loadSWFWithPath(const std::string& path);

 private:
  static void initWith(IMasterContainer& container, std::weak_ptr<const void> alive);
  static IMasterContainer* container();
  // Asks the load manager for the path, listening for its answers.
  static void request(const std::string& path);
  static void stopListening();
  // "isLoaded" or "complete": the movie goes to the container.
  static void loadResult(platform::Event& event);
  // The load failed: the next movie to fall back on is asked for, if any is left.
  static void loadFailed(platform::Event& event);
  static const platform::Listener& resultListener();
  static const platform::Listener& failureListener();
  static std::string homePath();

  // The manager's fields, kept for the running course.
  struct Fields {
    std::shared_ptr<SWFLoadManager> swfManager;
    // Reached only while containerAlive_ says it is there.
    IMasterContainer* _container = nullptr;
    std::weak_ptr<const void> containerAlive_;
    std::shared_ptr<IExternalSWF> loadedSWF;
    // Where a failed load leads, nearest first: the movie shown before the change, then home.
    std::vector<std::string> fallbacks_;
  };
  static Fields& fields();
};

}  // namespace vellin
