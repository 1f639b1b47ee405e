#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/Shape.h"
#include "platform/events/Event.h"
#include "platform/time/TimerQueue.h"
#include "toolkit/display/path/Spot.h"

namespace tiravo {

class TraceObjectSegment;

// Paints a stroke's line on a shape of its segment: it follows the pointer along the spots
// from the spot already reached, shrinks the line back when the stroke is lost, and paints the
// finished stroke. Spots and pointer positions are in the segment's coordinates.
class TraceObjectPainter : public platform::Lifetime {
 public:
  TraceObjectPainter(TraceObjectSegment& owner, std::shared_ptr<platform::Shape> paintShape,
                     std::shared_ptr<const std::vector<toolkit::Spot>> spots);
  ~TraceObjectPainter();
  TraceObjectPainter(const TraceObjectPainter&) = delete;
  TraceObjectPainter& operator=(const TraceObjectPainter&) = delete;

  // Starts over from nothing painted and follows the pointer's moves over the segment.
  void startDrawing();
  // Stops following; with `retract`, the line shrinks back by 4 spots every 32 ms.
  void stopDrawing(bool retract = false);
  // Stops following and paints the whole stroke: textured with the success picture when there
  // is one, else in 0x0099FF. It stays until reset.
  void completeLine();
  void setColor(std::uint32_t color) { color_ = color; }
  void setThickness(int thickness) { thickness_ = thickness; }
  void setSuccessBitmap(std::shared_ptr<platform::PixelBlock> pixels) {
    successBitmap_ = std::move(pixels);
  }
  // Stops following and shrinking; nothing painted, nothing reached.
  void reset();
  // Lets go of the segment, the spots and the shape; nothing runs afterwards.
  void destroy();

 private:
  void drawLineToSpotIndex(int index);
  void drawPositionUpdated(platform::Event& event);
  // Draws with the current line style from the first spot through spot `last`; nothing for
  // fewer than two spots.
  void strokeThrough(int last);
  void retractLine();
  void eraseLinePart();
  void stopRetraction();
  // The spot the painting follows the pointer to, walking from the spot reached; -1 when
  // the pointer has lost the stroke.
  int serialGetSpotIndexClosestTo(const toolkit::Spot& pointer) const;
  platform::Listener moveListener();

  TraceObjectSegment* owner_;
  std::shared_ptr<const std::vector<toolkit::Spot>> spots_;
  std::shared_ptr<platform::Shape> paintShape_;
  int activeSpotIndex_ = 0;
  platform::TimerId interval_ = 0;
  std::uint32_t color_ = 0x006699;
  int thickness_ = 64;
  std::shared_ptr<platform::PixelBlock> successBitmap_;
};

}  // namespace tiravo
