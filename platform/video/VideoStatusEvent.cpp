/*
 * Gives a status event its readable form, such as [VideoStatusEvent status="seekDone"].
 */
#include "platform/video/VideoStatusEvent.h"

namespace platform {

namespace {

const char* nameOf(VideoStatus status) {
  switch (status) {
    case VideoStatus::Started:
      return "started";
    case VideoStatus::Paused:
      return "paused";
    case VideoStatus::Resumed:
      return "resumed";
    case VideoStatus::SeekDone:
      return "seekDone";
    case VideoStatus::Ended:
      return "ended";
  }
  // Reached only by a value outside the enumerators; without a default case, compilers can warn
  // about an unnamed status.
  return "unknown";
}

}  // namespace

std::string VideoStatusEvent::toString() const {
  return std::string("[VideoStatusEvent status=\"") + nameOf(status_) + "\"]";
}

}  // namespace platform
