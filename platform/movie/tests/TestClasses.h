#pragma once

#include <string>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/display/Clip.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/ScriptTarget.h"

namespace platform::testing {

// A placeholder as the engine will have one: it keeps the request its frame script makes.
class RecordingPlaceholder : public Classed<RecordingPlaceholder, Clip>, public ScriptTarget {
 public:
  static const ClassInfo& staticClassInfo() {
    static const ClassInfo info("test.Placeholder", &Clip::staticClassInfo());
    return info;
  }
  bool setup(const PlaceholderSetup& setup) override {
    setups.push_back(setup);
    return true;
  }

  std::vector<PlaceholderSetup> setups;
};

// A props object: it keeps the keys its frame script sets.
class RecordingProps : public Classed<RecordingProps, Clip>, public ScriptTarget {
 public:
  static const ClassInfo& staticClassInfo() {
    static const ClassInfo info("test.Props", &Clip::staticClassInfo());
    return info;
  }
  bool setProp(const std::string& key, const nlohmann::json& value) override {
    props[key] = value;
    return true;
  }

  nlohmann::json props = nlohmann::json::object();
};

// A component whose constructor looks for its authored children, as library classes do.
class ChildFinder : public Classed<ChildFinder, Clip> {
 public:
  ChildFinder() {
    childrenSeen = numChildren();
    iconSeen = childByName("icon") != nullptr;
  }
  static const ClassInfo& staticClassInfo() {
    static const ClassInfo info("test.ChildFinder", &Clip::staticClassInfo());
    return info;
  }

  int childrenSeen = -1;
  bool iconSeen = false;
};

inline void registerTestClasses(ClassRegistry& registry) {
  registry.registerClass<RecordingPlaceholder>("test.Placeholder");
  registry.registerClass<RecordingProps>("test.Props");
  registry.registerClass<ChildFinder>("test.ChildFinder");
}

}  // namespace platform::testing
