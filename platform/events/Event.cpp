/*
 * Formats an event as text, with both flags written as true or false.
 */
#include "platform/events/Event.h"

namespace platform {

std::string Event::toString() const {
  return "[Event type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
         " cancelable=" + (cancelable_ ? "true" : "false") + "]";
}

}  // namespace platform
