#pragma once

#include "toolkit/display/behaviours/interfaces/IAnimatable.h"

namespace vellin {

// A button of the button bar: the bar animates it in and out, and, as every bar button is a
// frame-based button (`toolkit::IButton`) that sends its own events, reads its state and
// listens to it. The bar recognises its buttons among its children by this interface.
class IButtonBarButton : public virtual toolkit::IAnimatable {};

}  // namespace vellin
