/*
 * Turns movie JSON into objects for a test, and objects back into text that a test can compare. On
 * the way in, the text is read into MovieData, which can then be built into a Movie. On the way
 * out, dumpTree walks the display tree recursively and writes numbers, colours, drawings and
 * filters through the small formatters here. The exact spelling matters, since tests hold whole
 * dumps as expected strings: a change to a formatter changes those too.
 */
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/PathData.h"

namespace platform::testing {

// The span only points into `text`, so the string has to outlive every use of it.
inline std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The movie in `json`, which the test expects to be valid.
inline MovieData readMovie(const std::string& json, const MovieReader::BitmapSource& bitmaps = {}) {
  // The result holds either the movie or an error. An error is recorded as a test failure that
  // does not stop the test, because the fatal assertions cannot be used in a function that returns
  // a value. The caller then goes on with empty data.
  auto read = MovieReader::read(bytesOf(json), "test.movie", bitmaps);
  if (auto* error = std::get_if<MovieError>(&read)) {
    ADD_FAILURE() << error->message();
    return {};
  }
  return std::get<MovieData>(std::move(read));
}

// Reads and builds in one step. Faults in the JSON are reported by readMovie, before the build
// starts.
inline std::shared_ptr<const Movie> buildMovie(const std::string& json,
                                               const MovieReader::BitmapSource& bitmaps = {}) {
  return Movie::build(readMovie(json, bitmaps), "app:/test.movie");
}

// The first fault the reader reports for `json`, or "" when it takes the movie.
inline std::string readFault(const std::string& json,
                             const MovieReader::BitmapSource& bitmaps = {}) {
  // A fault is the expected outcome for callers of this one, so unlike readMovie it records no
  // test failure.
  auto read = MovieReader::read(bytesOf(json), "bad.movie", bitmaps);
  auto* error = std::get_if<MovieError>(&read);
  return error ? error->message() : std::string();
}

// A number as a test reads it: shortest form, with rounding noise below 1e-9 gone.
inline std::string num(double value) {
  // For example 90.00000000000001 becomes 90, so results of trigonometry compare as the round
  // number meant.
  double rounded = std::round(value * 1e9) / 1e9;
  // Negative zero equals 0, so this turns it into plain zero. Without it, -1e-12 would round to -0
  // and print as "-0".
  if (rounded == 0)
    rounded = 0;
  // Room enough for the shortest form of a double, which takes at most 24 characters. to_chars
  // writes no terminator, so the string is made from the start and end pointers.
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded).ptr;
  return std::string(buffer, end);
}

// The mask drops an alpha byte, so 0xFF336699 gives #336699. It also keeps the text to the seven
// characters and terminator that fit the buffer.
inline std::string hex(std::uint32_t rgb) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%06X", rgb & 0xFFFFFF);
  return buffer;
}

// One line of a drawing, without its line break. The path is taken last with std::get, so an
// element of some further kind would throw rather than be written wrongly.
inline std::string describeElement(const GraphicsElement& element) {
  if (const auto* fill = std::get_if<GraphicsFill>(&element)) {
    if (const auto* solid = std::get_if<SolidPaint>(&fill->paint))
      return "fill " + hex(solid->color) + " " + num(solid->alpha);
    if (const auto* radial = std::get_if<RadialGradientPaint>(&fill->paint)) {
      // Each stop is written as colour/alpha@ratio, such as #FF9900/0.5@255. The alphas and ratios
      // are indexed by the number of colours, so both lists must be at least that long.
      std::string text = "radialFill";
      for (std::size_t i = 0; i < radial->colors.size(); ++i)
        text += " " + hex(radial->colors[i]) + "/" + num(radial->alphas[i]) + "@" +
                num(radial->ratios[i]);
      return text;
    }
    return "fill bitmap";
  }
  if (std::holds_alternative<GraphicsEndFill>(element))
    return "endFill";
  if (const auto* stroke = std::get_if<GraphicsStroke>(&element)) {
    if (!stroke->drawsLine())
      return "line none";
    // Caps and joints are left out of the text, so a test that cares about them has to look at the
    // stroke itself.
    const auto* solid = std::get_if<SolidPaint>(&stroke->paint);
    return "line " + num(stroke->thickness) + " " + (solid ? hex(solid->color) : "bitmap") + " " +
           (solid ? num(solid->alpha) : "");
  }
  return "path " + PathData::format(std::get<GraphicsPath>(element));
}

// Only a glow shows its colour. The other filters give just their kind, so their settings need
// checks of their own.
inline std::string filterName(const Filter& filter) {
  switch (filter.kind()) {
    case FilterKind::Glow:
      return "glow " + hex(static_cast<const GlowFilter&>(filter).color);
    case FilterKind::DropShadow:
      return "dropShadow";
    case FilterKind::Bevel:
      return "bevel";
    case FilterKind::ColorMatrix:
      return "colorMatrix";
  }
  return "?";
}

// The display tree as text, one object a line, children indented below their parent: the
// class, then what the object shows that differs from a fresh one.
inline void dumpInto(std::string& out, const DisplayObject& object, int indent) {
  std::string line(static_cast<std::size_t>(indent) * 2, ' ');
  line += object.classInfo().fullName();
  if (!object.name().empty())
    line += " \"" + object.name() + "\"";
  // A depth below zero is not written, so an object with no place on a timeline, like the main
  // object, has no "@".
  if (object.timelineDepth() >= 0)
    line += " @" + std::to_string(object.timelineDepth());
  if (object.isMovieRoot())
    line += " root";
  if (object.x() != 0 || object.y() != 0)
    line += " at " + num(object.x()) + "," + num(object.y());
  if (object.scaleX() != 1 || object.scaleY() != 1)
    line += " scale " + num(object.scaleX()) + "," + num(object.scaleY());
  // Rotation gets a tolerance where the other values are compared exactly, so a tiny remainder of
  // an angle does not add a "rotation 0".
  if (std::abs(object.rotation()) > 1e-9)
    line += " rotation " + num(object.rotation());
  if (object.alpha() != 1)
    line += " alpha " + num(object.alpha());
  if (!object.visible())
    line += " hidden";
  // Written as the enum's number, so expected dumps depend on the order of BlendMode: "multiply"
  // shows as 1.
  if (object.blendMode() != BlendMode::Normal)
    line += " blend " + std::to_string(static_cast<int>(object.blendMode()));
  for (const auto& filter : object.filters())
    line += " [" + filterName(*filter) + "]";
  if (!object.colorTransform().isIdentity())
    line += " tinted";
  // The mask is named by its depth, which works for masks without a name too.
  if (object.mask())
    line += " masked by @" + std::to_string(object.mask()->timelineDepth());
  // The checked cast also matches classes derived from Clip, so test.Props and test.Placeholder
  // show their frames as well.
  if (const auto* clip = dynamic_cast<const Clip*>(&object))
    line += " frame " + std::to_string(clip->currentFrame()) + "/" +
            std::to_string(clip->numFrames()) + (clip->isPlaying() ? " playing" : "");
  if (const auto* text = dynamic_cast<const TextField*>(&object)) {
    // Format fields that are not set show as "?", size 0 and #000000, so an unset colour looks the
    // same as black.
    const auto& format = text->defaultTextFormat();
    line += " \"" + text->text() + "\" " + format.font.value_or("?") + " " +
            num(format.size.value_or(0)) + " " + hex(format.color.value_or(0)) + " box " +
            num(text->boxWidth()) + "x" + num(text->boxHeight()) +
            (text->multiline() ? " multiline" : "");
  }
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    line += bitmap->pixels() ? " " + std::to_string(bitmap->pixels()->width()) + "x" +
                                   std::to_string(bitmap->pixels()->height())
                             : " empty";
    line += bitmap->smoothing() ? " smooth" : "";
  }
  out += line + "\n";
  if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
    // The drawing goes one level deeper than its shape, and the "| " tells its lines from those of
    // child objects.
    for (const auto& element : shape->graphics().readBack())
      out += std::string(static_cast<std::size_t>(indent + 1) * 2, ' ') + "| " +
             describeElement(element) + "\n";
  }
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    // Children follow their parent's line in list order, so a dump also checks which object lies
    // above which.
    for (const auto& child : container->children())
      dumpInto(out, *child, indent + 1);
  }
}

inline std::string dumpTree(const DisplayObject& object) {
  std::string out;
  dumpInto(out, object, 0);
  return out;
}

}  // namespace platform::testing
