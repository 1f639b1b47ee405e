/*
 * Declares display types by name, so headers can point to them without including their
 * definitions.
 */
#pragma once

namespace platform {

class Bitmap;
class Clip;
class Container;
class DisplayObject;
class Factory;
class Filter;
class Graphics;
class InteractiveObject;
class PixelBlock;
struct Placement;
class PointerInput;
class Shape;
class Stage;
class TextField;
class Timeline;

}  // namespace platform
