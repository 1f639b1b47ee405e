#pragma once

#include <memory>

namespace platform {

// Gives an object a token that lives exactly as long as the object does. Callbacks bound to a
// member function hold the token weakly, so they can be made from constructors (unlike
// weak_from_this) and are never called once the object is gone.
class Lifetime {
 public:
  std::weak_ptr<const void> lifetimeToken() const { return token_; }

 protected:
  Lifetime() : token_(std::make_shared<char>()) {}
  // A copy is a new object with a lifetime of its own.
  Lifetime(const Lifetime&) : token_(std::make_shared<char>()) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() = default;

 private:
  std::shared_ptr<char> token_;
};

}  // namespace platform
