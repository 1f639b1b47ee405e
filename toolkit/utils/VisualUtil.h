#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Filters.h"
#include "platform/display/Shape.h"

namespace toolkit {

// Plain rectangles, and the filters the course shares between many objects.
class VisualUtil {
 public:
  VisualUtil() = delete;

  // A drop shadow 4 points down and to the right (45 degrees), black, blur 4.
  static inline const std::shared_ptr<const platform::DropShadowFilter> DSF =
      std::make_shared<const platform::DropShadowFilter>(4, 45, 0x000000, 1, 4, 4, 1, 1);
  // A red glow, blur 6, strength 2: the chosen colour button.
  static inline const std::shared_ptr<const platform::GlowFilter> GF =
      std::make_shared<const platform::GlowFilter>(0xFF0000, 1, 6, 6, 2, 1);
  static inline const std::shared_ptr<const platform::GlowFilter> BLUE_GF =
      std::make_shared<const platform::GlowFilter>(0x0033FF, 1, 12, 12, 2, 1);
  static inline const std::shared_ptr<const platform::GlowFilter> RED_GF =
      std::make_shared<const platform::GlowFilter>(0xFF0000, 1, 12, 12, 2, 1);
  static inline const std::shared_ptr<const platform::GlowFilter> GREEN_GF =
      std::make_shared<const platform::GlowFilter>(0x00FF00, 1, 12, 12, 2, 1);
  // An inner bevel: white highlight, black shadow, 4 points at 45 degrees.
  static inline const std::shared_ptr<const platform::BevelFilter> BF =
      std::make_shared<const platform::BevelFilter>(4, 45, 0xFFFFFF, 1, 0x000000, 1, 4, 4, 1, 1,
                                                    platform::BevelType::Inner);

  // A filled rectangle from (0, 0), without outline.
  static std::shared_ptr<platform::Shape> getRect(double w, double h, std::uint32_t c = 0,
                                                  double a = 1);
  // The outline of the rectangle from (0, 0), t points thick whatever the shape's scale.
  static std::shared_ptr<platform::Shape> getBorder(double w, double h, double t,
                                                    std::uint32_t c = 0, double a = 1);
  // A filled rectangle with an opaque outline that scales with the shape.
  static std::shared_ptr<platform::Shape> getRectWithBorder(double w, double h,
                                                            std::uint32_t rc = 0, double ra = 1,
                                                            double t = 2,
                                                            std::uint32_t bc = 0xFFFFFF);
  // The one shared filter that takes all colour away, keeping brightness.
  static std::shared_ptr<const platform::ColorMatrixFilter> grayscaleFilter();

 private:
  static inline std::shared_ptr<const platform::ColorMatrixFilter> grayscaleColorFilter;
};

}  // namespace toolkit
