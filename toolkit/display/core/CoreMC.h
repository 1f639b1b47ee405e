#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/display/Clip.h"
#include "toolkit/events/EventObject.h"
#include "toolkit/interfaces/ICoreMC.h"
#include "toolkit/utils/Logger.h"
#include "toolkit/utils/ObjectUtil.h"

namespace toolkit {

// The base clip of every component, movie, container, bar, screen and button. It adds to the
// platform's clip a stage hook that runs once, an activation flag, lookup of children by type,
// a listener bookkeeping that keeps at most one listener per event type, and a destroy that
// empties the clip recursively. Abstract: only subclasses are made.
class CoreMC : public platform::Classed<CoreMC, platform::Clip>, public virtual ICoreMC {
 public:
  // Turns the tab stop off and takes the added-to-stage slot for the stage hook.
  CoreMC();

  static const platform::ClassInfo& staticClassInfo();

  void activate() override;
  void deactivate() override;
  bool isActivated() const { return _isActivated; }

  // Appends every direct child of the list's element type (a class or an interface), bottom
  // first, after what the list holds already; returns the list.
  template <class T>
  std::vector<std::shared_ptr<T>>& collectChildrenToVector(
      std::vector<std::shared_ptr<T>>& list) const {
    using Type = ObjectUtil::getTypeOfVector<std::vector<std::shared_ptr<T>>>;
    for (const auto& child : children()) {
      if (auto typed = std::dynamic_pointer_cast<Type>(child))
        list.push_back(std::move(typed));
    }
    return list;
  }
  // The lowest direct child of the class or interface, or null.
  template <class T>
  std::shared_ptr<T> getFirstChildOfType() const {
    for (const auto& child : children()) {
      if (auto typed = std::dynamic_pointer_cast<T>(child))
        return typed;
    }
    return nullptr;
  }
  // The topmost direct child of the class or interface, or null.
  template <class T>
  std::shared_ptr<T> getLastChildOfType() const {
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
      if (auto typed = std::dynamic_pointer_cast<T>(*it))
        return typed;
    }
    return nullptr;
  }

  // Keeps one listener per type: a listener for a type already held is ignored. The listener
  // is registered for the target and bubbling phases at priority 0, whatever is passed.
  void addEventListener(const std::string& type, platform::Listener listener,
                        bool useCapture = false, int priority = 0) override;
  // Drops the record held for the type and unregisters the listener given here (not the
  // recorded one); a type without a record is ignored.
  void removeEventListener(const std::string& type, const platform::Listener& listener,
                           bool useCapture = false) override;
  // Removes every recorded listener.
  void removeListeners();

  // Removes every listener, takes every child off and destroys those that are base clips,
  // recursively. The clip stays in its parent: the caller removes it.
  void destroy() override;

  // Logs the message with this clip as the sender.
  template <class Message>
  void log(const Message& message) const {
    Logger::msg(*this, message);
  }

 protected:
  // Runs once, when the clip first reaches the stage (the factory puts an object made for the
  // stage there as it is made). Overrides call the base first: it gives up the added-to-stage
  // listener.
  virtual void initWithStage();

  bool _isActivated = false;

 private:
  void stageReached(platform::Event& event);

  std::vector<EventObject> eventObjects_;
};

}  // namespace toolkit
