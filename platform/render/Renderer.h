#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"
#include "platform/render/CairoHandles.h"
#include "platform/render/CoverageCache.h"
#include "platform/render/DirtyTracker.h"
#include "platform/render/FilterCache.h"
#include "platform/render/Forward.h"
#include "platform/render/GlyphCacheLimit.h"
#include "platform/render/PixelRect.h"

namespace platform {

class VideoPlanes;

// Draws the stage's display tree with cairo at the output's real pixel size: the 1024 x 768
// stage is scaled to fit and centred, the bands beside it show the stage colour, and nothing
// drawn shows outside the stage. Each frame redraws only what changed.
class Renderer {
 public:
  // Starts with an output of the stage's own size. Installs pango as the text measurer.
  explicit Renderer(Stage& stage);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The output size in pixels (at least 1 x 1); a change redraws everything. A size cairo
  // cannot hold is reported on the error stream and the output keeps its size.
  void setOutputSize(int pixelWidth, int pixelHeight);
  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }
  // Output pixels per stage point.
  double scale() const { return scale_; }
  // Conversions through the letterbox.
  Point outputToStage(Point pixel) const;
  Point stageToOutput(Point stage) const;
  // Redraws everything on the next frame.
  void invalidate() { redrawAll_ = true; }

  // Redraws what changed since the last call into surface(); returns the changed rectangles
  // in output pixels (empty for a still page).
  const std::vector<PixelRect>& renderFrame();
  // ARGB32 premultiplied, outputWidth x outputHeight, owned by the renderer.
  cairo_surface_t* surface() const { return surface_.get(); }
  // The filtered pictures kept between frames.
  const FilterCache& filterCache() const { return filterCache_; }
  // The rasterised drawings of shapes kept between frames.
  const CoverageCache& coverageCache() const { return coverageCache_; }
  // The pixels the last renderFrame rasterised.
  std::uint64_t pixelsRasterised() const { return pixelsRasterised_; }
  // The whole output as a PNG; false, with no throw, when it cannot be written.
  bool writeSnapshot(const std::filesystem::path& png) const;

  // Draws `object` (its subtree, in its own coordinates, then through `matrix`) into the
  // block, with or without smoothing of the pictures in it. The object's own transform,
  // visibility, opacity, colour transform and blend mode are left out; its filters and mask
  // are kept.
  static void drawInto(PixelBlock& block, const DisplayObject& object, const Matrix& matrix = {},
                       bool smoothing = true);
  // A PNG of one object drawn in its own coordinates at `scale`, as drawInto draws it, on a
  // clear background covering what it draws (filters included); false when nothing is drawn
  // or the file cannot be written.
  static bool writeSnapshot(const DisplayObject& object, const std::filesystem::path& png,
                            double scale = 1);

  // The hardware video planes drawn between the stage colour and the tree (the headless host
  // may have one; a window has none). They must outlive the renderer.
  void setVideoPlanes(const VideoPlanes* planes);

 private:
  // What a plane showed when last drawn, to know when its area needs drawing again.
  struct DrawnPlane {
    const PixelBlock* frame = nullptr;
    std::uint64_t frameRevision = 0;
    Rect viewport;
    bool operator==(const DrawnPlane&) const = default;
  };
  void markChangedPlanes(DirtyRegion& region);
  void drawPlanes(cairo_t* cr) const;

  Matrix stageToOutputMatrix() const;
  // The stage on the output, in its pixels (whole ones only when the scale allows).
  Rect stageRect() const;

  Stage& stage_;
  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  Point offset_;
  cairo::Surface surface_;
  DirtyTracker tracker_;
  FilterCache filterCache_;
  CoverageCache coverageCache_;
  GlyphCacheLimit glyphLimit_;
  bool redrawAll_ = true;
  std::uint32_t drawnStageColor_ = 0;
  std::vector<PixelRect> changed_;
  std::uint64_t pixelsRasterised_ = 0;
  const VideoPlanes* planes_ = nullptr;
  std::vector<DrawnPlane> drawnPlanes_;
};

}  // namespace platform
