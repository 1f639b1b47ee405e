#pragma once

#include <exception>
#include <functional>
#include <string>

namespace platform {

// Where an exception that escaped a platform-started callback goes (the stage's uncaught-error
// handler, in the end).
using ErrorSink = std::function<void(std::exception_ptr)>;

// Runs one callback as an error boundary: an escaping exception goes to the sink, and the
// caller goes on with its next event.
template <class F>
void runGuarded(const ErrorSink& sink, F&& callback) {
  try {
    callback();
  } catch (...) {
    if (sink) {
      sink(std::current_exception());
    }
  }
}

// The text of an exception for logs: what() for standard exceptions.
std::string describeException(std::exception_ptr error);

}  // namespace platform
