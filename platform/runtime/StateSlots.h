#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// The state that the parts of the program with a static interface (the managers above the
// platform) keep between their calls: at most one object of each kind, made at its first use
// and ended with the runtime that holds the slots. A part defines its own state type and asks
// for it by that type, so the platform needs to know nothing of the parts.
//
// Ending goes newest first. Code that runs while a state ends (a destructor that unregisters
// itself from another manager) finds no state of a kind already ended, and a state made while
// ending ends too, so nothing is left behind.
class StateSlots {
 public:
  StateSlots() = default;
  ~StateSlots() { endAll(); }
  StateSlots(const StateSlots&) = delete;
  StateSlots& operator=(const StateSlots&) = delete;

  // The state of kind T, made (default-constructed) at the first call.
  template <class T>
  T& get() {
    if (T* made = find<T>())
      return *made;
    auto slot = std::make_unique<Held<T>>();
    T& state = slot->state;
    slots_.emplace(std::type_index(typeid(T)), slot.get());
    order_.push_back(std::move(slot));
    return state;
  }

  // The state of kind T if it has been made and not ended, else null.
  template <class T>
  T* find() {
    const auto at = slots_.find(std::type_index(typeid(T)));
    return at == slots_.end() ? nullptr : &static_cast<Held<T>*>(at->second)->state;
  }

  // Ends every state, newest first.
  void endAll();

 private:
  struct Slot {
    virtual ~Slot() = default;
    virtual std::type_index kind() const = 0;
  };
  template <class T>
  struct Held final : Slot {
    T state;
    std::type_index kind() const override { return typeid(T); }
  };

  std::unordered_map<std::type_index, Slot*> slots_;
  // Owns the slots, in the order they were made.
  std::vector<std::unique_ptr<Slot>> order_;
};

}  // namespace platform
