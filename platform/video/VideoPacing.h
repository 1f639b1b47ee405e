#pragma once

namespace platform {

// Whether the main thread takes the pictures decoded so far (the real clock: a late picture is
// skipped) or waits for the ones it needs (a virtual clock: what shows follows it exactly).
enum class VideoPacing { TakeReady, WaitForDecoder };

}  // namespace platform
