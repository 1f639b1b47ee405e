#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// The message of a call that failed: what went wrong, naming the file or value at fault.
struct Failure {
  std::string message;
};

// The outcome of a call of ours that can fail: its value, or a Failure with the message.
// Calls that load or parse (files, pictures, videos, paths, movie sources) return one, so a
// caller tests it the same way wherever it comes from:
//
//   auto picture = PngFile::load(path);
//   if (!picture) { log(picture.error()); return; }
//   use(*picture);
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok() && "value() of a failed Result");
    return std::get<0>(state_);
  }
  const T& value() const& {
    assert(ok() && "value() of a failed Result");
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok() && "value() of a failed Result");
    return std::get<0>(std::move(state_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The message of a failed call.
  const std::string& error() const {
    assert(!ok() && "error() of a Result that holds a value");
    return std::get<1>(state_).message;
  }

 private:
  std::variant<T, Failure> state_;
};

// A call that can fail and gives nothing back when it works.
struct Done {};
using Status = Result<Done>;

}  // namespace platform
