/*
 * Keeps a map from class name to a factory and an optional linked timeline. Registration creates
 * an entry, linking fills in its timeline, and making looks the name up and calls the factory, so
 * a class must be registered before it can be linked or made.
 */
#include "platform/movie/ClassRegistry.h"

#include <cassert>

namespace platform {

UnknownClassError::UnknownClassError(std::string className)
    : std::runtime_error("No class named \"" + className + "\" is available"),
      className_(std::move(className)) {}

void ClassRegistry::registerFactory(std::string fullName, ClassFactory factory) {
  assert(factory && "a class needs a factory");
  // The insertion stands outside the assert, so it still runs where NDEBUG removes asserts; a
  // repeated name then leaves the first factory in place.
  [[maybe_unused]] bool added =
      classes_.emplace(std::move(fullName), Entry{std::move(factory), nullptr}).second;
  assert(added && "a class name is registered once");
}

bool ClassRegistry::has(std::string_view fullName) const {
  return classes_.find(fullName) != classes_.end();
}

std::shared_ptr<DisplayObject> ClassRegistry::make(std::string_view fullName,
                                                   std::shared_ptr<const Timeline> timeline) const {
  auto it = classes_.find(fullName);
  if (it == classes_.end())
    throw UnknownClassError(std::string(fullName));
  // The linked timeline is copied as a shared pointer, so the entry keeps its own for the next
  // object.
  return it->second.factory(timeline ? std::move(timeline) : it->second.linked);
}

bool ClassRegistry::linkTimeline(std::string_view fullName,
                                 std::shared_ptr<const Timeline> timeline) {
  auto it = classes_.find(fullName);
  // Linking null leaves the entry unlinked, so a later link can still succeed.
  if (it == classes_.end() || it->second.linked)
    return false;
  it->second.linked = std::move(timeline);
  return true;
}

std::shared_ptr<const Timeline> ClassRegistry::linkedTimeline(std::string_view fullName) const {
  auto it = classes_.find(fullName);
  return it == classes_.end() ? nullptr : it->second.linked;
}

}  // namespace platform
