#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// The base of every enumeration. An enumeration's members are constants of its own class, made
// once at set-up; after that the class sets its instantiation blocker and any further
// construction fails with "Enums cannot be instantiated.". Members are compared by identity
// and cannot be copied, so the members are the only instances there ever are:
//
//   class Direction final : public Enum {
//    public:
//     static const Direction LEFT;
//     explicit Direction(std::int32_t value) : Enum(value, instantiationBlocker) {}
//    private:
//     static bool instantiationBlocker;
//     static const bool membersMade;  // = (instantiationBlocker = true), after the members
//   };
class Enum {
 public:
  Enum(const Enum&) = delete;
  Enum& operator=(const Enum&) = delete;

  // The number that stands for the member, in decimal digits.
  std::string toString() const;

  friend bool operator==(const Enum& a, const Enum& b) { return &a == &b; }

  const std::int32_t value;

 protected:
  // Fails with "Enums cannot be instantiated." when the enumeration's members exist already.
  Enum(std::int32_t value, bool instantiationBlocker);
  ~Enum() = default;
};

}  // namespace toolkit
