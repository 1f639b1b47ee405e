/*
 * Rethrows a stored exception to reach its text, since an exception_ptr gives no direct access to
 * it.
 */
#include "platform/base/ErrorSink.h"

#include <stdexcept>

namespace platform {

std::string describeException(std::exception_ptr error) {
  if (!error)
    return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace platform
