#pragma once

namespace platform {

// Whether a part starts or stops hearing a source of events: the argument of the helpers that
// add and remove a set of listeners in one place.
enum class Listening { On, Off };

}  // namespace platform
