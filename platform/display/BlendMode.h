#pragma once

namespace platform {

// How an object's composited picture combines with what lies beneath it. Layer draws the
// subtree as one group first; Erase and Alpha act on that group's backdrop.
enum class BlendMode { Normal, Multiply, Layer, Screen, Add, Erase, Alpha };

}  // namespace platform
