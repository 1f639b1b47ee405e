#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/display/Clip.h"
#include "platform/display/Factory.h"

namespace platform {

// Raised when an object is asked for by a class name the program does not have.
class UnknownClassError : public std::runtime_error {
 public:
  explicit UnknownClassError(std::string className);

  const std::string& className() const { return className_; }

 private:
  std::string className_;
};

// Classes by their full dotted names. Each module fills it through an explicit register
// function called from one place (never by static self-registration, which a linker may drop
// from a static library). A clip class is made with the timeline it is given, so the
// symbol's children exist before the class's constructor body runs.
class ClassRegistry {
 public:
  // Makes a new object of the class, with the given timeline (null for none).
  using ClassFactory =
      std::function<std::shared_ptr<DisplayObject>(std::shared_ptr<const Timeline> timeline)>;

  // Registers T under `fullName`. A class that is no clip takes no timeline.
  template <class T>
  void registerClass(std::string fullName) {
    static_assert(std::is_base_of_v<DisplayObject, T>, "only display classes are made by name");
    registerFactory(std::move(fullName),
                    [](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<DisplayObject> {
                      if constexpr (std::is_base_of_v<Clip, T>)
                        return Factory::makeWithTimeline<T>(std::move(timeline));
                      else
                        return Factory::make<T>();
                    });
  }
  // Registers each class under its own full name (its ClassInfo's).
  template <class... Classes>
  void registerByOwnNames() {
    (registerClass<Classes>(Classes::staticClassInfo().fullName()), ...);
  }
  // A new object of T made by T's own full name, so that it comes with the timeline linked to
  // that name (a component's library drawing). Throws UnknownClassError when T is not
  // registered; a class registered under that name that is not a T is a bug.
  template <class T>
  std::shared_ptr<T> makeByOwnName() const {
    auto made = std::dynamic_pointer_cast<T>(make(T::staticClassInfo().fullName()));
    assert(made && "the class registered under a class's own name makes that class");
    return made;
  }
  // A name is registered once: a second registration is a bug.
  void registerFactory(std::string fullName, ClassFactory factory);

  bool has(std::string_view fullName) const;
  // A new object of the class, made with `timeline`, or when that is null with the class's
  // linked timeline (none if it has none). Throws UnknownClassError naming the class when the
  // program has no class of that name.
  std::shared_ptr<DisplayObject> make(std::string_view fullName,
                                      std::shared_ptr<const Timeline> timeline = nullptr) const;

  // Gives a class its drawn timeline, used whenever the class is made by name without one:
  // the component library links each component class to its clip this way. The first link of
  // a class holds; false when the class is unknown or already linked.
  bool linkTimeline(std::string_view fullName, std::shared_ptr<const Timeline> timeline);
  std::shared_ptr<const Timeline> linkedTimeline(std::string_view fullName) const;

 private:
  struct Entry {
    ClassFactory factory;
    std::shared_ptr<const Timeline> linked;
  };
  std::map<std::string, Entry, std::less<>> classes_;
};

}  // namespace platform
