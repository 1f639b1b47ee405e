#pragma once

namespace platform {

class DirtyRegion;
class DirtyTracker;
class DrawnBounds;
class FilterCache;
class FilterEffects;
class GraphicsPainter;
class ImageLoader;
class Layer;
class PangoTextMeasurer;
class PerspectiveWarp;
class Renderer;
class TextLayout;
class TreePainter;
struct PixelRect;

}  // namespace platform
