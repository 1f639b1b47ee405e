/*
 * Declares the gesture classes so that headers can refer to them without their definitions.
 */
#pragma once

namespace platform {

class GestureEvent;
class PanGesture;
class TouchGesture;
class ZoomGesture;

}  // namespace platform
