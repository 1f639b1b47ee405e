/*
 * Declares the tweening types for headers that need just their names.
 */
#pragma once

namespace platform {

class Easing;
class TweenEngine;
class Tweenable;
struct TweenOptions;

}  // namespace platform
