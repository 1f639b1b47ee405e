/*
 * Words a movie fault as one line for people to read.
 */
#include "platform/movie/MovieError.h"

namespace platform {

std::string MovieError::message() const {
  return file + ": " + (jsonPath.empty() ? std::string("the document") : jsonPath) + ": expected " +
         expected;
}

}  // namespace platform
