/*
 * Declares the render types by name alone, so headers that only refer to them need not include
 * their definitions.
 */
#pragma once

namespace platform {

class DirtyRegion;
class DirtyTracker;
class DrawnBounds;
class CoverageCache;
class FilterCache;
class FilterEffects;
class GlyphCacheLimit;
class GraphicsPainter;
class ImageLoader;
class Layer;
class ShapeCoverage;
class PangoTextMeasurer;
class PerspectiveWarp;
class Renderer;
class TextLayout;
class TreePainter;
struct PixelRect;

}  // namespace platform
