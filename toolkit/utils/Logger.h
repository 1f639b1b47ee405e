#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/ErrorSink.h"
#include "toolkit/utils/NumberText.h"

namespace toolkit {

// The diagnostic log, on standard error.
class Logger {
 public:
  Logger() = delete;

  static inline bool enabled = true;

  // Writes "MESSAGE FROM: " and the sender's text form, then each further argument on a line
  // of its own, then an empty line. Objects are written by their toString(), errors by their
  // message, numbers in their shortest form.
  template <class Caller, class... Args>
  static void msg(const Caller& caller, const Args&... args) {
    if (!enabled)
      return;
    std::vector<std::string> lines{"MESSAGE FROM: " + textOf(caller)};
    (lines.push_back(textOf(args)), ...);
    lines.emplace_back();
    write(lines);
  }

  // Writes "STACK TRACE START", the current call stack and "STACK TRACE END".
  static void stackTrace();

 private:
  template <class T>
  static std::string textOf(const T& value) {
    if constexpr (requires { value.toString(); }) {
      return value.toString();
    } else if constexpr (requires { value->toString(); }) {
      return value ? value->toString() : "null";
    } else if constexpr (std::is_same_v<T, std::exception_ptr>) {
      return platform::describeException(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return NumberText::of(static_cast<double>(value));
    } else {
      return std::string(std::string_view(value));
    }
  }

  static void write(const std::vector<std::string>& lines);
};

}  // namespace toolkit
