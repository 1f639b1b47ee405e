#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/Factory.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Renderer.h"

namespace platform::testing {

// A pixel of an ARGB32 or RGB24 surface as stored (premultiplied); 0 outside it.
inline std::uint32_t storedPixelAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
      y >= cairo_image_surface_get_height(surface)) {
    return 0;
  }
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  return cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24 ? p | 0xFF000000 : p;
}

// How many pixels of two pictures of the same size differ at all, as stored.
inline int differingPixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
  if (width != cairo_image_surface_get_width(b) || height != cairo_image_surface_get_height(b))
    return -1;
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      differing += storedPixelAt(a, x, y) != storedPixelAt(b, x, y);
  }
  return differing;
}

// The colour of a pixel, un-premultiplied, as 0xAARRGGBB; 0 outside the surface.
inline std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
  std::uint32_t p = storedPixelAt(surface, x, y);
  std::uint32_t a = p >> 24;
  if (a == 0)
    return 0;
  auto channel = [&](int shift) {
    return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

// The largest difference of one channel between two colours.
inline int channelDistance(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

// Whether a colour is within `tolerance` per channel of the expected one.
inline ::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected,
                                       int tolerance = 3) {
  if (channelDistance(actual, expected) <= tolerance)
    return ::testing::AssertionSuccess();
  char text[64];
  std::snprintf(text, sizeof text, "0x%08X is not near 0x%08X", actual, expected);
  return ::testing::AssertionFailure() << text;
}

inline std::filesystem::path outputPath(const std::string& name) {
  std::filesystem::path folder = TIRAVO_RENDER_OUTPUT_DIR;
  std::filesystem::create_directories(folder);
  return folder / (name + ".png");
}

// Compares a picture with the reference PNG of that name, pixel by pixel within a small
// tolerance per premultiplied channel, so nearly clear pixels differ little. On a difference, or
// with no reference yet, the picture is written beside the test binary.
inline ::testing::AssertionResult matchesReference(cairo_surface_t* picture,
                                                   const std::string& name, int tolerance = 6) {
  const std::filesystem::path reference =
      std::filesystem::path(TIRAVO_RENDER_REFERENCE_DIR) / (name + ".png");
  cairo_surface_t* expected = cairo_image_surface_create_from_png(reference.string().c_str());
  auto fail = [&](const std::string& why) {
    const auto actual = outputPath(name);
    cairo_surface_write_to_png(picture, actual.string().c_str());
    cairo_surface_destroy(expected);
    return ::testing::AssertionFailure() << why << "; the picture drawn is " << actual;
  };
  if (cairo_surface_status(expected) != CAIRO_STATUS_SUCCESS)
    return fail("no reference picture " + reference.string());
  int width = cairo_image_surface_get_width(picture);
  int height = cairo_image_surface_get_height(picture);
  if (width != cairo_image_surface_get_width(expected) ||
      height != cairo_image_surface_get_height(expected)) {
    return fail("the size differs from " + reference.string());
  }
  int differing = 0, worst = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int d = channelDistance(storedPixelAt(picture, x, y), storedPixelAt(expected, x, y));
      worst = std::max(worst, d);
      differing += d > tolerance;
    }
  }
  if (differing > 0) {
    return fail(std::to_string(differing) + " pixels differ from " + reference.string() +
                " by up to " + std::to_string(worst));
  }
  cairo_surface_destroy(expected);
  return ::testing::AssertionSuccess();
}

// The object's snapshot (Renderer::writeSnapshot) compared with its reference picture.
inline ::testing::AssertionResult snapshotMatchesReference(const DisplayObject& object,
                                                           const std::string& name,
                                                           double scale = 1) {
  const auto written = outputPath(name + "-snapshot");
  if (!Renderer::writeSnapshot(object, written, scale))
    return ::testing::AssertionFailure() << "no snapshot written to " << written;
  cairo_surface_t* picture = cairo_image_surface_create_from_png(written.string().c_str());
  auto result = matchesReference(picture, name);
  cairo_surface_destroy(picture);
  return result;
}

inline std::shared_ptr<Shape> filledRect(double x, double y, double w, double h,
                                         std::uint32_t color, double alpha = 1) {
  auto shape = Factory::make<Shape>();
  shape->graphics().beginFill(color, alpha);
  shape->graphics().drawRect(x, y, w, h);
  shape->graphics().endFill();
  return shape;
}

inline std::shared_ptr<Shape> filledCircle(double x, double y, double radius, std::uint32_t color) {
  auto shape = Factory::make<Shape>();
  shape->graphics().beginFill(color);
  shape->graphics().drawCircle(x, y, radius);
  shape->graphics().endFill();
  return shape;
}

// A text field of one format: the default font at `size`.
inline std::shared_ptr<TextField> textOfSize(const std::string& text, double size) {
  auto field = Factory::make<TextField>();
  TextFormat format;
  format.size = size;
  field->setDefaultTextFormat(format);
  field->setText(text);
  return field;
}

// A headless program with a renderer on its stage, drawing a white stage.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() { host.stage().setColor(0xFFFFFF); }

  Stage& stage() { return host.stage(); }
  // Renders a frame and reads a pixel of the output.
  std::uint32_t renderedAt(int x, int y) {
    renderer.renderFrame();
    return pixelAt(renderer.surface(), x, y);
  }

  HeadlessHost host;
  Renderer renderer{host.stage()};
};

}  // namespace platform::testing
