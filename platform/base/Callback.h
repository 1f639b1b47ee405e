#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Lifetime.h"

namespace platform {

// What makes two callbacks "the same" for removal: the bound object and member function, or
// the serial number of a free function object (its copies share it).
struct CallbackKey {
  std::uintptr_t object = 0;
  std::array<unsigned char, 2 * sizeof(void*)> member{};
  std::uint64_t serial = 0;

  friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

// A comparable callable, bound weakly to the lifetime of its owner where it has one.
// Calling a callback whose owner is gone does nothing.
template <class Signature>
class Callback;

template <class... Args>
class Callback<void(Args...)> {
 public:
  Callback() = default;

  // A free function object with an identity of its own, shared by its copies.
  template <class F>
  static Callback function(F&& f) {
    Callback callback;
    callback.function_ = std::forward<F>(f);
    callback.key_.serial = nextSerial();
    return callback;
  }

  // A member function of an object that has a Lifetime; two bindings of the same object and
  // member compare equal.
  template <class T>
  static Callback bind(T* object, void (T::*member)(Args...)) {
    static_assert(std::is_base_of_v<Lifetime, T>, "bind needs an object with a Lifetime");
    static_assert(sizeof(member) <= sizeof(CallbackKey::member), "member pointer too large");
    Callback callback;
    callback.function_ = [object, member](Args... args) { (object->*member)(args...); };
    callback.owner_ = object->lifetimeToken();
    callback.weak_ = true;
    callback.key_.object = reinterpret_cast<std::uintptr_t>(object);
    std::memcpy(callback.key_.member.data(), &member, sizeof(member));
    return callback;
  }

  // A function object that runs only while its owner lives; its identity is its own.
  template <class F>
  static Callback owned(const Lifetime& owner, F&& f) {
    Callback callback = function(std::forward<F>(f));
    callback.owner_ = owner.lifetimeToken();
    callback.weak_ = true;
    return callback;
  }

  bool empty() const { return !function_; }
  // False once the owner of a bound callback is gone.
  bool alive() const { return function_ && (!weak_ || !owner_.expired()); }
  const CallbackKey& key() const { return key_; }

  void operator()(Args... args) const {
    if (!weak_) {
      if (function_)
        function_(args...);
      return;
    }
    // Hold the owner's token for the call, so the check above stays true throughout.
    if (auto keep = owner_.lock())
      function_(args...);
  }

  friend bool operator==(const Callback& a, const Callback& b) { return a.key_ == b.key_; }

 private:
  static std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
  }

  std::function<void(Args...)> function_;
  std::weak_ptr<const void> owner_;
  bool weak_ = false;
  CallbackKey key_;
};

}  // namespace platform
