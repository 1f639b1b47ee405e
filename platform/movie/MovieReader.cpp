/*
 * Validates a movie's JSON and turns it into MovieData, stopping at the first fault.
 * MovieReader::read checks the size, parses the tree and lets DocumentReader walk it, then gets
 * the build order from SymbolGraph and decodes the bitmaps last. The free functions each read one
 * kind of value at a JsonCursor, a position in the document, and on a bad value call its fail,
 * which leaves as a JsonFault and is turned into a MovieError at the top. Missing optional keys
 * take a default.
 */
#include "platform/movie/MovieReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>

#include "platform/display/Filters.h"
#include "platform/files/AddressResolver.h"
#include "platform/movie/JsonCursor.h"
#include "platform/movie/MovieLimits.h"
#include "platform/movie/PathData.h"
#include "platform/movie/PngFile.h"
#include "platform/movie/SymbolGraph.h"

namespace platform {

namespace {

using nlohmann::json;
using Limits = MovieLimits;

// The colours that props may name as {"$color": "GREEN"}: the course's colouring colours.
struct ColorName {
  std::string_view name;
  std::uint32_t value;
};
constexpr ColorName kColorNames[] = {{"GREEN", 0x40A50A}, {"YELLOW", 0xFEE300}, {"RED", 0xFE1200},
                                     {"BLUE", 0x0091FB},  {"ORANGE", 0xFE9F00}, {"PINK", 0xFF83EE}};
constexpr std::string_view kColorKey = "$color";

constexpr std::size_t kCallsPerFrame = 1000;
constexpr std::size_t kDrawingElements = 10000;

// The ranges are spelled out so that only ASCII letters count, whatever the locale.
bool isIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
bool isIdentifierPart(char c) {
  return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

// `segmentStart` is true at the beginning and after each dot, where a letter, "_" or "$" must
// follow. "a.b2" passes; "a..b" fails at its second dot, "a.2b" at the digit, and "a." and the
// empty name at the end, where the flag is still set.
bool isDottedName(std::string_view name) {
  bool segmentStart = true;
  for (char c : name) {
    if (c == '.') {
      if (segmentStart)
        return false;
      segmentStart = true;
    } else if (segmentStart ? !isIdentifierStart(c) : !isIdentifierPart(c)) {
      return false;
    } else {
      segmentStart = false;
    }
  }
  return !segmentStart;
}

// A relative path of plain segments: it can only name a file in the movie's folder or below.
bool staysInFolder(std::string_view file) {
  // The length 4 is given because the last character of the list is a NUL, which would otherwise
  // end the literal and drop out of the test.
  if (file.empty() || file.front() == '/' ||
      file.find_first_of(std::string_view("\\:%\0", 4)) != std::string_view::npos)
    return false;
  while (true) {
    auto slash = file.find('/');
    auto segment = file.substr(0, slash);
    // "art//a.png" is refused here at its empty middle segment, and "art/" at the empty one after
    // the slash.
    if (segment.empty() || segment == "." || segment == "..")
      return false;
    // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
    // loop would not end.
    if (slash == std::string_view::npos)
      return true;
    file.remove_prefix(slash + 1);
  }
}

// Upper and lower case both pass, so "A.PNG" is accepted. The length test keeps size() - 4 from
// wrapping on short names.
bool endsWithPng(std::string_view file) {
  if (file.size() < 4)
    return false;
  auto ending = file.substr(file.size() - 4);
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return lower(ending[0]) == '.' && lower(ending[1]) == 'p' && lower(ending[2]) == 'n' &&
         lower(ending[3]) == 'g';
}

// Takes "#RRGGBB" or a whole number: "#40A50A" and 4236554 are the same colour. Numbers are
// whatever is left once strings, arrays, objects, booleans and null are ruled out. A malformed
// string drops through to the fail at the end.
std::uint32_t readColor(const JsonCursor& at) {
  if (at.kind() == JsonCursor::Kind::String) {
    auto text = at.string(64, true);
    std::uint32_t rgb = 0;
    bool ok = text.size() == 7 && text[0] == '#';
    for (std::size_t i = 1; ok && i < text.size(); ++i) {
      char c = text[i];
      int digit = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
      // A bad character gives digit -1, which stops the loop. The sum it spoils is unsigned, so it
      // only wraps, and it is never returned.
      ok = digit >= 0;
      rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    if (ok)
      return rgb;
  } else if (at.kind() != JsonCursor::Kind::Array && at.kind() != JsonCursor::Kind::Object &&
             at.kind() != JsonCursor::Kind::Boolean && at.kind() != JsonCursor::Kind::Null) {
    return static_cast<std::uint32_t>(at.integer(0, 0xFFFFFF));
  }
  at.fail("a colour, \"#RRGGBB\" or a whole number from 0 to 16777215, found " + at.describe());
}

// The range applies to a value in the file; the fallback is returned unchecked.
double numberOr(const JsonCursor& at, std::string_view key, double fallback, double min,
                double max) {
  auto field = at.find(key);
  return field ? field->number(min, max) : fallback;
}

bool booleanOr(const JsonCursor& at, std::string_view key, bool fallback) {
  auto field = at.find(key);
  return field ? field->boolean() : fallback;
}

std::uint32_t colorOr(const JsonCursor& at, std::string_view key, std::uint32_t fallback) {
  auto field = at.find(key);
  return field ? readColor(*field) : fallback;
}

// blurCost multiplies by this count of blur passes, so a filter that gives it cannot bring its own
// cost down to zero.
int qualityOr(const JsonCursor& at, int fallback) {
  auto field = at.find("quality");
  return field ? static_cast<int>(field->integer(1, 15)) : fallback;
}

// The first four numbers scale and skew, bounded by kScale; the last two move, bounded by the
// wider kCoordinate. A gradient's box is read with the same bounds.
Matrix readMatrix(const JsonCursor& at) {
  at.expectArray(6, 6);
  double v[6];
  for (std::size_t i = 0; i < 6; ++i) {
    v[i] = i < 4 ? at.item(i).number(-Limits::kScale, Limits::kScale)
                 : at.item(i).number(-Limits::kCoordinate, Limits::kCoordinate);
  }
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::array<double, 4> readFour(const JsonCursor& at, double min, double max) {
  at.expectArray(4, 4);
  return {at.item(0).number(min, max), at.item(1).number(min, max), at.item(2).number(min, max),
          at.item(3).number(min, max)};
}

// The blur every filter of light and shadow has.
template <class F>
void readBlur(const JsonCursor& at, F& filter) {
  // Each field's present value is its own fallback, so a key left out keeps the default the filter
  // was constructed with. readOffset and readShade work the same way, and the caller must pass a
  // freshly made filter.
  filter.blurX = numberOr(at, "blurX", filter.blurX, 0, 255);
  filter.blurY = numberOr(at, "blurY", filter.blurY, 0, 255);
  filter.strength = numberOr(at, "strength", filter.strength, 0, 255);
  filter.quality = qualityOr(at, filter.quality);
  filter.knockout = booleanOr(at, "knockout", filter.knockout);
}

// Where a shadow or a bevel's light falls.
template <class F>
void readOffset(const JsonCursor& at, F& filter) {
  filter.distance = numberOr(at, "distance", filter.distance, -1000, 1000);
  filter.angle = numberOr(at, "angle", filter.angle, -3600, 3600);
}

// The colour of a glow or a shadow.
template <class F>
void readShade(const JsonCursor& at, F& filter) {
  filter.color = colorOr(at, "color", filter.color);
  filter.alpha = numberOr(at, "alpha", filter.alpha, 0, 1);
  filter.inner = booleanOr(at, "inner", filter.inner);
}

// The permitted keys are listed before any is read. A key added to the readers must also be added
// to this list, as in the other filter functions.
std::shared_ptr<const Filter> readGlow(const JsonCursor& at) {
  at.expectObject({"color", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"});
  auto glow = std::make_shared<GlowFilter>();
  readShade(at, *glow);
  readBlur(at, *glow);
  return glow;
}

std::shared_ptr<const Filter> readDropShadow(const JsonCursor& at) {
  at.expectObject({"distance", "angle", "color", "alpha", "blurX", "blurY", "strength", "quality",
                   "inner", "knockout", "hideObject"});
  auto shadow = std::make_shared<DropShadowFilter>();
  readOffset(at, *shadow);
  readShade(at, *shadow);
  readBlur(at, *shadow);
  shadow->hideObject = booleanOr(at, "hideObject", shadow->hideObject);
  return shadow;
}

// A bevel has two colours and takes a type instead of "inner", so it reads them itself and does
// not use readShade.
std::shared_ptr<const Filter> readBevel(const JsonCursor& at) {
  at.expectObject({"distance", "angle", "highlightColor", "highlightAlpha", "shadowColor",
                   "shadowAlpha", "blurX", "blurY", "strength", "quality", "type", "knockout"});
  auto bevel = std::make_shared<BevelFilter>();
  readOffset(at, *bevel);
  bevel->highlightColor = colorOr(at, "highlightColor", bevel->highlightColor);
  bevel->highlightAlpha = numberOr(at, "highlightAlpha", bevel->highlightAlpha, 0, 1);
  bevel->shadowColor = colorOr(at, "shadowColor", bevel->shadowColor);
  bevel->shadowAlpha = numberOr(at, "shadowAlpha", bevel->shadowAlpha, 0, 1);
  readBlur(at, *bevel);
  if (auto type = at.find("type")) {
    bevel->type = type->word<BevelType>(
        {{"inner", BevelType::Inner}, {"outer", BevelType::Outer}, {"full", BevelType::Full}});
  }
  return bevel;
}

std::shared_ptr<const Filter> readColorMatrix(const JsonCursor& at) {
  at.expectArray(20, 20);
  ColorMatrixFilter::Values values{};
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = at.item(i).number(-Limits::kCoordinate, Limits::kCoordinate);
  return std::make_shared<ColorMatrixFilter>(values);
}

// A blur of 10 by 4 at quality 2 costs (10 + 128) * 2 = 276. One such filter fits under
// kFilterCost, 400; two on one object cost 552 and are refused.
template <class F>
double blurCost(const F& filter) {
  return (std::max(filter.blurX, filter.blurY) + Limits::kFilterPassCost) * filter.quality;
}

// What a filter costs to draw: a pass and its widest blur, once for each pass of the box blur.
double blurCost(const Filter& filter) {
  // The casts depend on kind() naming the concrete type, so a new filter kind needs a case of its
  // own. A colour matrix has no blur and costs nothing here.
  switch (filter.kind()) {
    case FilterKind::Glow:
      return blurCost(static_cast<const GlowFilter&>(filter));
    case FilterKind::DropShadow:
      return blurCost(static_cast<const DropShadowFilter&>(filter));
    case FilterKind::Bevel:
      return blurCost(static_cast<const BevelFilter&>(filter));
    case FilterKind::ColorMatrix:
      break;
  }
  return 0;
}

// Two bounds apply to one object: how many filters it has, and what their blurs cost together.
std::vector<std::shared_ptr<const Filter>> readFilters(const JsonCursor& at) {
  std::size_t count = at.expectArray(0, Limits::kFilters);
  std::vector<std::shared_ptr<const Filter>> filters;
  double cost = 0;
  for (std::size_t i = 0; i < count; ++i) {
    auto entry = at.item(i);
    auto kind = entry.expectSingleKey({"glow", "dropShadow", "bevel", "colorMatrix"});
    auto settings = entry[kind];
    if (kind == "glow")
      filters.push_back(readGlow(settings));
    else if (kind == "dropShadow")
      filters.push_back(readDropShadow(settings));
    else if (kind == "bevel")
      filters.push_back(readBevel(settings));
    else
      filters.push_back(readColorMatrix(settings));
    cost += blurCost(*filters.back());
  }
  // Tested on the sum, so the fault is reported at the filter list and not at any one filter.
  if (cost > Limits::kFilterCost)
    at.fail("filters whose blur passes cost at most " + std::to_string(Limits::kFilterCost) +
            ", found " + std::to_string(std::lround(cost)));
  return filters;
}

// Both arrays run red, green, blue, alpha. A missing one leaves the transform's defaults, so
// "offset" can be given without "multiply".
ColorTransform readColorTransform(const JsonCursor& at) {
  at.expectObject({"multiply", "offset"});
  ColorTransform transform;
  if (auto multiply = at.find("multiply")) {
    auto m = readFour(*multiply, -Limits::kScale, Limits::kScale);
    transform.redMultiplier = m[0];
    transform.greenMultiplier = m[1];
    transform.blueMultiplier = m[2];
    transform.alphaMultiplier = m[3];
  }
  if (auto offset = at.find("offset")) {
    auto o = readFour(*offset, -255, 255);
    transform.redOffset = o[0];
    transform.greenOffset = o[1];
    transform.blueOffset = o[2];
    transform.alphaOffset = o[3];
  }
  return transform;
}

// Position, scale and rotation, as a matrix or as its parts.
Matrix readTransform(const JsonCursor& at) {
  auto matrix = at.find("matrix");
  // Any part next to a matrix is refused, and the message names the first one found. Without a
  // matrix the loop has no effect.
  for (auto part : {"x", "y", "scale", "scaleX", "scaleY", "rotation"}) {
    if (matrix && at.find(part))
      matrix->fail(
          std::string("either \"matrix\" or the parts \"x\", \"y\", \"scale\", \"scaleX\", "
                      "\"scaleY\" and \"rotation\", found both \"matrix\" and \"") +
          part + "\"");
  }
  if (matrix)
    return readMatrix(*matrix);
  double x = numberOr(at, "x", 0, -Limits::kCoordinate, Limits::kCoordinate);
  double y = numberOr(at, "y", 0, -Limits::kCoordinate, Limits::kCoordinate);
  // "scale" is the fallback for both axes below: 2 gives scaleX 2 and scaleY 2. Without it, a lone
  // "scaleX" of 3 leaves scaleY at 1.
  double scale = numberOr(at, "scale", 1, -Limits::kScale, Limits::kScale);
  // Mixing the uniform and the separate keys is refused, since the fallback would otherwise let
  // one axis follow "scale" and the other not.
  if (auto uniform = at.find("scale"); uniform && (at.find("scaleX") || at.find("scaleY")))
    uniform->fail("either \"scale\" or \"scaleX\" and \"scaleY\", found both");
  double scaleX = numberOr(at, "scaleX", scale, -Limits::kScale, Limits::kScale);
  double scaleY = numberOr(at, "scaleY", scale, -Limits::kScale, Limits::kScale);
  double degrees = numberOr(at, "rotation", 0, -Limits::kCoordinate, Limits::kCoordinate);
  double radians = degrees * std::numbers::pi / 180;
  double cosine = degrees == 0 ? 1 : std::cos(radians), sine = degrees == 0 ? 0 : std::sin(radians);
  // Scales first, then rotates, then moves. With scale 2, rotation 90, x 10 and y 20 the sine is 1
  // and the cosine practically 0, so the matrix is about (0, 2, -2, 0, 10, 20), in the order
  // readMatrix uses.
  return {scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine, x, y};
}

// Each key is optional, so an object with none of them gets the identity matrix, alpha 1 and
// visible. The permitted keys are checked by readPlacement, because the look shares its JSON
// object with the rest of the placement.
PlacementLook readLook(const JsonCursor& at) {
  PlacementLook look;
  look.matrix = readTransform(at);
  look.alpha = numberOr(at, "alpha", 1, 0, 1);
  look.visible = booleanOr(at, "visible", true);
  if (auto filters = at.find("filters"))
    look.filters = readFilters(*filters);
  if (auto transform = at.find("colorTransform"))
    look.colorTransform = readColorTransform(*transform);
  if (auto blend = at.find("blendMode")) {
    look.blendMode = blend->word<BlendMode>({{"normal", BlendMode::Normal},
                                             {"multiply", BlendMode::Multiply},
                                             {"layer", BlendMode::Layer},
                                             {"screen", BlendMode::Screen},
                                             {"add", BlendMode::Add},
                                             {"erase", BlendMode::Erase},
                                             {"alpha", BlendMode::Alpha}});
  }
  return look;
}

GraphicsElement readSolidFill(const JsonCursor& at) {
  at.expectObject({"color", "alpha"});
  return GraphicsFill{SolidPaint{colorOr(at, "color", 0), numberOr(at, "alpha", 1, 0, 1)}};
}

// Colours, alphas and ratios are parallel lists: stop i takes the i-th entry of each. The number
// of colours therefore sets the exact length of the other two; three colours need three alphas and
// three ratios.
GraphicsElement readRadialFill(const JsonCursor& at) {
  at.expectObject({"colors", "alphas", "ratios", "box"});
  auto colorsAt = at["colors"];
  std::size_t stops = colorsAt.expectArray(1, Limits::kGradientStops);
  auto alphasAt = at["alphas"];
  auto ratiosAt = at["ratios"];
  alphasAt.expectArray(stops, stops);
  ratiosAt.expectArray(stops, stops);
  RadialGradientPaint paint;
  for (std::size_t i = 0; i < stops; ++i) {
    paint.colors.push_back(readColor(colorsAt.item(i)));
    paint.alphas.push_back(alphasAt.item(i).number(0, 1));
    paint.ratios.push_back(ratiosAt.item(i).number(0, 255));
  }
  paint.box = readMatrix(at["box"]);
  return GraphicsFill{std::move(paint)};
}

GraphicsElement readLine(const JsonCursor& at) {
  // What the drawing API records for "no line".
  if (at.isString("none"))
    return GraphicsStroke{std::numeric_limits<double>::quiet_NaN(), SolidPaint{0, 1}};
  at.expectObject({"thickness", "color", "alpha", "scaleMode", "caps", "joints", "miterLimit"});
  GraphicsStroke stroke;
  // The one key a line must have; the others fall back to defaults.
  stroke.thickness = at["thickness"].number(0, 255);
  stroke.paint = SolidPaint{colorOr(at, "color", 0), numberOr(at, "alpha", 1, 0, 1)};
  if (auto mode = at.find("scaleMode")) {
    stroke.scaleMode = mode->word<LineScaleMode>({{"normal", LineScaleMode::Normal},
                                                  {"none", LineScaleMode::None},
                                                  {"horizontal", LineScaleMode::Horizontal},
                                                  {"vertical", LineScaleMode::Vertical}});
  }
  if (auto caps = at.find("caps")) {
    stroke.caps = caps->word<CapStyle>(
        {{"round", CapStyle::Round}, {"square", CapStyle::Square}, {"none", CapStyle::None}});
  }
  if (auto joints = at.find("joints")) {
    stroke.joints = joints->word<JointStyle>(
        {{"round", JointStyle::Round}, {"bevel", JointStyle::Bevel}, {"miter", JointStyle::Miter}});
  }
  stroke.miterLimit = numberOr(at, "miterLimit", 3, 1, 255);
  return stroke;
}

// PathData reports a bad path as a result and not by throwing, so its error is turned into a fault
// at this place in the document.
GraphicsElement readPath(const JsonCursor& at) {
  auto path = PathData::parse(at.string(Limits::kPathLength), Limits::kCoordinate);
  if (!path)
    at.fail("SVG path data: " + path.error());
  return std::move(*path);
}

// Elements keep their order, because a line style applies to the paths after it. `thickness`
// follows the latest line and starts at 0, so paths before any line add nothing to the stroke
// cost.
ShapeDrawing readShape(const JsonCursor& at) {
  std::size_t count = at.expectArray(0, kDrawingElements);
  std::vector<GraphicsElement> elements;
  elements.reserve(count);
  double thickness = 0;
  double strokeCost = 0;
  for (std::size_t i = 0; i < count; ++i) {
    auto entry = at.item(i);
    auto kind = entry.expectSingleKey({"fill", "radialFill", "endFill", "line", "path"});
    auto value = entry[kind];
    if (kind == "fill") {
      elements.push_back(readSolidFill(value));
    } else if (kind == "radialFill") {
      elements.push_back(readRadialFill(value));
    } else if (kind == "endFill") {
      // The value carries no information, so only true is accepted.
      if (!value.boolean())
        value.fail("true, found false");
      elements.push_back(GraphicsEndFill{});
    } else if (kind == "line") {
      elements.push_back(readLine(value));
      // "none" is recorded as a line of no thickness.
      double width = std::get<GraphicsStroke>(elements.back()).thickness;
      // A NaN must not reach the sum: it would turn strokeCost into NaN, every comparison with the
      // limit would be false, and the rest of the shape would go unchecked.
      thickness = std::isnan(width) ? 0 : width;
    } else {
      // The drawing API joins consecutive commands into one path, so two path elements in a
      // row would not read back as written.
      if (!elements.empty() && std::holds_alternative<GraphicsPath>(elements.back()))
        value.fail("a fill or line element between two paths (write them as one path)");
      elements.push_back(readPath(value));
      strokeCost +=
          static_cast<double>(std::get<GraphicsPath>(elements.back()).data.size() / 2) * thickness;
      // Tested after each path, so that the fault names the path that goes over.
      if (strokeCost > Limits::kStrokeCost)
        value.fail("paths whose points times line thickness add up to at most " +
                   std::to_string(Limits::kStrokeCost) + " in one shape, found " +
                   std::to_string(std::lround(strokeCost)));
    }
  }
  // The list is frozen and shared from here on; each Shape that Movie makes from this placement
  // draws the same elements.
  return ShapeDrawing{std::make_shared<const std::vector<GraphicsElement>>(std::move(elements))};
}

// Format fields are assigned only when their key is present. Setting a default here would override
// the text field's own.
std::shared_ptr<const TextBox> readText(const JsonCursor& at) {
  at.expectObject({"text", "font", "size", "color", "bold", "italic", "underline", "align",
                   "leading", "letterSpacing", "width", "height", "multiline", "wordWrap"});
  auto box = std::make_shared<TextBox>();
  box->text = at["text"].string(Limits::kTextLength, true);
  auto& format = box->format;
  if (auto font = at.find("font"))
    format.font = font->string(256);
  if (auto size = at.find("size"))
    format.size = size->number(1, 1000);
  if (auto color = at.find("color"))
    format.color = readColor(*color);
  if (auto bold = at.find("bold"))
    format.bold = bold->boolean();
  if (auto italic = at.find("italic"))
    format.italic = italic->boolean();
  if (auto underline = at.find("underline"))
    format.underline = underline->boolean();
  if (auto align = at.find("align")) {
    format.align = align->word<TextAlign>({{"left", TextAlign::Left},
                                           {"center", TextAlign::Center},
                                           {"right", TextAlign::Right},
                                           {"justify", TextAlign::Justify}});
  }
  if (auto leading = at.find("leading"))
    format.leading = leading->number(-1000, 1000);
  if (auto spacing = at.find("letterSpacing"))
    format.letterSpacing = spacing->number(-1000, 1000);
  if (auto width = at.find("width"))
    box->width = width->number(0, Limits::kCoordinate);
  if (auto height = at.find("height"))
    box->height = height->number(0, Limits::kCoordinate);
  box->multiline = booleanOr(at, "multiline", false);
  box->wordWrap = booleanOr(at, "wordWrap", false);
  return box;
}

BitmapImage readBitmap(const JsonCursor& at) {
  at.expectObject({"file", "smooth"});
  auto fileAt = at["file"];
  auto file = fileAt.string(Limits::kNameLength);
  // The name is judged as text before anything is opened, so a bad one is a fault at its place in
  // the document even where no file could be read.
  if (!staysInFolder(file) || !endsWithPng(file)) {
    fileAt.fail(
        "a PNG file of the movie's own folder: a relative path of names joined by single "
        "slashes, ending in \".png\", without \".\" or \"..\" names, \"\\\", \":\" or "
        "\"%\", found " +
        fileAt.describe());
  }
  // The pixels stay null until decodeBitmaps fills them in.
  return BitmapImage{std::string(file), booleanOr(at, "smooth", true), nullptr};
}

std::string readClassName(const JsonCursor& at) {
  auto name = at.string(Limits::kNameLength);
  if (!isDottedName(name))
    at.fail("a full dotted class name such as \"vellin.library.Placeholder\", found " +
            at.describe());
  return std::string(name);
}

// Props as given, with every {"$color": NAME} replaced by that colour's value.
json readProps(const JsonCursor& at, int nesting) {
  // Callers start at 0 and each array or object adds one, so level 32 passes and level 33 is
  // refused. This bounds the recursion.
  if (nesting > Limits::kPropsNesting)
    at.fail("props nested at most " + std::to_string(Limits::kPropsNesting) + " deep");
  if (at.kind() == JsonCursor::Kind::Array) {
    json resolved = json::array();
    for (std::size_t i = 0; i < at.size(); ++i)
      resolved.push_back(readProps(at.item(i), nesting + 1));
    return resolved;
  }
  // Strings, numbers, booleans and null are taken as they stand.
  if (at.kind() != JsonCursor::Kind::Object)
    return at.tree().scalarJson(at.node());
  // The whole object is replaced by a number: {"$color": "GREEN"} becomes 4236554, which is
  // 0x40A50A. It must be the object's only key, as there would be nowhere to keep another.
  if (auto color = at.find(kColorKey)) {
    if (at.size() != 1)
      at.fail("{\"$color\": NAME} with no other key");
    for (const auto& [name, rgb] : kColorNames) {
      if (color->isString(name))
        return rgb;
    }
    color->fail("one of the colour names GREEN, YELLOW, RED, BLUE, ORANGE and PINK, found " +
                color->describe());
  }
  json resolved = json::object();
  for (std::size_t i = 0; i < at.size(); ++i) {
    auto member = at.member(i);
    // Reserved, so that a misspelt "$color" is a fault and does not reach the component as an
    // ordinary prop.
    if (member.key().starts_with('$'))
      at.fail("no keys beginning with \"$\" other than \"$color\", found \"" +
              std::string(member.key()) + "\"");
    resolved[std::string(member.key())] = readProps(member, nesting + 1);
  }
  return resolved;
}

// `setupSeen` belongs to the symbol and is passed from frame to frame by reference, so that a
// second setup is noticed.
FrameCall readCall(const JsonCursor& at, bool firstFrame, bool& setupSeen) {
  enum class Kind { Stop, Setup, SetProp };
  if (at.kind() != JsonCursor::Kind::Object)
    at.fail("a frame call, an object, found " + at.describe());
  // The call's name is read before the keys are checked, because it decides which keys are
  // permitted.
  auto kind = at["call"].word<Kind>(
      {{"stop", Kind::Stop}, {"setup", Kind::Setup}, {"setProp", Kind::SetProp}});
  switch (kind) {
    case Kind::Stop:
      at.expectObject({"call"});
      return StopCall{};
    case Kind::SetProp: {
      at.expectObject({"call", "key", "value"});
      return SetPropCall{std::string(at["key"].string(Limits::kNameLength)),
                         readProps(at["value"], 0)};
    }
    case Kind::Setup:
      break;
  }
  at.expectObject({"call", "kind", "isController", "addToSelfIndex", "props"});
  // On the first frame the first setup passes and sets the flag; a second one there, or one on a
  // later frame, fails.
  if (!firstFrame || setupSeen)
    at.fail("a placeholder's one setup call, on its first frame");
  setupSeen = true;
  PlaceholderSetup setup;
  setup.componentType = readClassName(at["kind"]);
  setup.isController = booleanOr(at, "isController", false);
  setup.addToSelfIndex = booleanOr(at, "addToSelfIndex", false);
  if (auto props = at.find("props")) {
    if (props->kind() != JsonCursor::Kind::Object)
      props->fail("an object of props, found " + props->describe());
    setup.props = readProps(*props, 0);
  }
  // Set even when there are no props. The file name that goes with this path is filled in by
  // MovieReader::read, since this function knows only the document.
  setup.propsPath = at.path() + "/props";
  return setup;
}

// A bitmap placement whose pixels come once the whole document has passed.
struct PendingBitmap {
  // Positions and not a pointer to the image, because the vectors still grow while the document is
  // read and the MovieData is moved out at the end.
  std::size_t symbol, frame, placement;
  std::string path;
};

// Walks one document and is used once: read moves the movie out, while the pending bitmaps stay
// behind for decodeBitmaps. The members hold the position being read and the totals that run
// across symbols and frames.
class DocumentReader {
 public:
  MovieData read(const JsonTree& document) {
    JsonCursor at(document);
    at.expectObject({"version", "root", "symbols"});
    auto version = at["version"];
    if (!version.isNumber(1))
      version.fail("the format version 1, found " + version.describe());

    auto symbolsAt = at["symbols"];
    if (symbolsAt.kind() != JsonCursor::Kind::Object)
      symbolsAt.fail("an object of symbols by name, found " + symbolsAt.describe());
    if (symbolsAt.size() == 0 || symbolsAt.size() > Limits::kSymbols)
      symbolsAt.fail("1 to " + std::to_string(Limits::kSymbols) + " symbols, found " +
                     std::to_string(symbolsAt.size()));
    symbolsAt.expectObject();
    // All names are registered before any frame is read, so a placement can name a symbol that
    // comes later in the file.
    for (std::size_t i = 0; i < symbolsAt.size(); ++i) {
      auto symbolAt = symbolsAt.member(i);
      std::string name(symbolAt.key());
      // Names beginning with "#" are kept for inlineIdentity. A symbol called "#1" could otherwise
      // have the same identity as a drawing, and the two would pass for one object.
      if (name.empty() || name.size() > Limits::kNameLength || name.starts_with('#'))
        symbolAt.fail("a symbol name of 1 to " + std::to_string(Limits::kNameLength) +
                      " bytes that does not begin with \"#\"");
      // The index is the size before the push, so this must come first. It also copies the name,
      // which the next line moves away.
      movie_.symbolIndex.emplace(name, movie_.symbols.size());
      movie_.symbols.push_back(SymbolData{std::move(name), {}, true, {}});
    }

    auto root = at["root"];
    movie_.root = root.string(Limits::kNameLength);
    if (!movie_.symbolIndex.contains(movie_.root))
      root.fail("the name of a symbol of this movie, found " + root.describe());

    // The counter is a member because readPlacement records it for each bitmap.
    for (symbol_ = 0; symbol_ < movie_.symbols.size(); ++symbol_)
      readSymbol(symbolsAt.member(symbol_), movie_.symbols[symbol_]);
    return std::move(movie_);
  }

  // Takes the movie that read returned, with its symbols, frames and placements in the same
  // positions. Each file name is decoded once, so ten placements of one picture share one block of
  // pixels.
  void decodeBitmaps(MovieData& movie, const MovieReader::BitmapSource& source) const {
    std::map<std::string, std::shared_ptr<PixelBlock>> decoded;
    for (const auto& pending : bitmaps_) {
      auto& image = std::get<BitmapImage>(movie.symbols[pending.symbol]
                                              .frames[pending.frame]
                                              .placements[pending.placement]
                                              .content);
      // Indexing the map adds a null entry for a new name, and null means not decoded yet.
      auto& pixels = decoded[image.file];
      if (!pixels) {
        // An empty source is answered with a failure here, because calling an empty std::function
        // would throw something other than a JsonFault.
        auto read =
            source ? source(image.file)
                   : Result<std::shared_ptr<PixelBlock>>(Failure{"no bitmaps can be read here"});
        // Reported at the "file" key of the first placement that uses the picture.
        if (!read)
          throw JsonFault{pending.path, "a PNG file that can be read and decoded; \"" + image.file +
                                            "\": " + read.error()};
        pixels = std::move(*read);
      }
      image.pixels = pixels;
    }
  }

 private:
  void readSymbol(const JsonCursor& at, SymbolData& symbol) {
    at.expectObject({"class", "frames"});
    if (auto className = at.find("class"))
      symbol.className = readClassName(*className);
    auto frames = at.find("frames");
    // Movie then builds no timeline for the symbol and gives its class a null one. A plain clip
    // has no class to draw it, so it must have frames.
    if (!frames) {
      if (symbol.className.empty())
        at.fail("the key \"frames\": only a symbol linked to a class may leave them out");
      symbol.hasTimeline = false;
      return;
    }
    std::size_t count = frames->expectArray(1, Limits::kFrames);
    std::size_t total = 0;
    bool setupSeen = false;
    // Identities carry over between frames of one symbol only. Without this, a symbol's first
    // frame would be compared with the last one of the symbol before it.
    previous_.clear();
    for (frame_ = 0; frame_ < count; ++frame_) {
      auto frameAt = frames->item(frame_);
      symbol.frames.push_back(readFrame(frameAt, setupSeen));
      // Held frames count in full: two frames that each hold 6000 make 12000 and are refused at
      // the second, although the list has only two entries.
      total += static_cast<std::size_t>(symbol.frames.back().hold);
      if (total > Limits::kFrames)
        frameAt.fail("frames that add up to at most " + std::to_string(Limits::kFrames) +
                     ", held frames included");
    }
  }

  FrameData readFrame(const JsonCursor& at, bool& setupSeen) {
    at.expectObject({"place", "script", "hold"});
    FrameData frame;
    // Must be read before "place", because readPlacements multiplies by it.
    if (auto hold = at.find("hold"))
      frame.hold = static_cast<int>(hold->integer(1, static_cast<long>(Limits::kFrames)));
    if (auto place = at.find("place"))
      readPlacements(*place, frame);
    if (auto script = at.find("script")) {
      // `frame_` is the position in the file's list, so only the first entry may hold a setup
      // call, however long it is held.
      std::size_t count = script->expectArray(0, kCallsPerFrame);
      for (std::size_t i = 0; i < count; ++i)
        frame.calls.push_back(readCall(script->item(i), frame_ == 0, setupSeen));
    }
    return frame;
  }

  void readPlacements(const JsonCursor& at, FrameData& frame) {
    std::size_t count = at.expectArray(0, Limits::kPlacementsPerFrame);
    // The total runs through the whole movie and is tested before any placement is read: 300
    // placements held for 700 frames add 210000 and are refused at once.
    placements_ += count * static_cast<std::size_t>(frame.hold);
    if (placements_ > Limits::kPlacements)
      at.fail("at most " + std::to_string(Limits::kPlacements) +
              " placements in the movie, held frames included");
    std::map<int, std::size_t> byDepth;
    std::map<int, Inline> shown;
    for (std::size_t i = 0; i < count; ++i) {
      auto placementAt = at.item(i);
      frame.placements.push_back(readPlacement(placementAt, i, shown));
      // The `second` of emplace is false when the depth is already there. Unique depths are what
      // let a mask, and later Movie's maskScript, find one object by its depth.
      if (!byDepth.emplace(frame.placements.back().depth, i).second) {
        auto depth = placementAt["depth"];
        depth.fail("a depth that no other placement of this frame has, found " + depth.describe());
      }
    }
    // A second pass, since a mask may stand later in the list than the object it masks.
    for (std::size_t i = 0; i < count; ++i) {
      const auto& placement = frame.placements[i];
      if (!placement.maskDepth)
        continue;
      // Refuses a depth with nothing at it, the placement itself, and a mask that is masked in
      // turn. If 1 is masked by 2 and 2 by 3, the fault is at the placement of depth 1.
      auto target = byDepth.find(*placement.maskDepth);
      if (target == byDepth.end() || target->second == i ||
          frame.placements[target->second].maskDepth) {
        auto placementAt = at.item(i);
        auto mask = placementAt["mask"];
        mask.fail("the depth of another placement of this frame that has no mask itself, found " +
                  mask.describe());
      }
    }
    // Replaced only after the loop, because the identities in this frame are worked out against
    // the earlier contents.
    previous_ = std::move(shown);
  }

  // A drawing, text or bitmap shown at a depth, so the next frame can tell whether it shows
  // the same one.
  struct Inline {
    // Points into the parsed tree, which MovieReader::read keeps for as long as this reader lives.
    const JsonTree::Node* content;
    std::string identity;
  };

  PlacementData readPlacement(const JsonCursor& at, std::size_t index,
                              std::map<int, Inline>& shown) {
    at.expectObject({"depth",   "symbol",  "shape",          "text",      "bitmap",
                     "name",    "new",     "matrix",         "x",         "y",
                     "scale",   "scaleX",  "scaleY",         "rotation",  "alpha",
                     "visible", "filters", "colorTransform", "blendMode", "mask"});
    PlacementData placement;
    placement.index = index;
    placement.depth = static_cast<int>(at["depth"].integer(0, Limits::kDepth));
    const char* kind = nullptr;
    // The first key found is remembered and a second one fails, whichever two they are.
    for (const char* key : {"symbol", "shape", "text", "bitmap"}) {
      if (at.find(key)) {
        if (kind)
          at.fail("exactly one of the keys \"symbol\", \"shape\", \"text\" and \"bitmap\"");
        kind = key;
      }
    }
    if (!kind)
      at.fail("one of the keys \"symbol\", \"shape\", \"text\" and \"bitmap\"");
    auto content = at[kind];
    std::string_view kindName = kind;
    if (kindName == "symbol") {
      auto name = content.string(Limits::kNameLength);
      auto found = movie_.symbolIndex.find(name);
      if (found == movie_.symbolIndex.end())
        content.fail("the name of a symbol of this movie, found " + content.describe());
      placement.content = SymbolInstance{std::string(name), found->second};
      // The name is the whole identity, so the same symbol at a depth on the next frame goes on as
      // the same object unless "new" is set.
      placement.identity = name;
    } else {
      if (kindName == "shape") {
        placement.content = readShape(content);
      } else if (kindName == "text") {
        placement.content = readText(content);
      } else {
        placement.content = readBitmap(content);
        // The path is stored as text now, because the fault for an unreadable picture is raised
        // only after the walk.
        bitmaps_.push_back({symbol_, frame_, index, content["file"].path()});
      }
      placement.identity = inlineIdentity(placement.depth, content, shown);
    }
    if (auto name = at.find("name"))
      placement.name = name->string(Limits::kNameLength, true);
    placement.newInstance = booleanOr(at, "new", false);
    placement.look = readLook(at);
    if (auto mask = at.find("mask"))
      placement.maskDepth = static_cast<int>(mask->integer(0, Limits::kDepth));
    return placement;
  }

  // Equal content at one depth on consecutive frames is one object; anything else is new.
  std::string inlineIdentity(int depth, const JsonCursor& content, std::map<int, Inline>& shown) {
    std::string identity;
    // Compares the content's JSON and not its look, so a drawing that only moves or fades stays
    // one object. A shape that gets "#1" keeps it while its JSON is equal at that depth; when it
    // changes, it gets the next free number, say "#2".
    auto before = previous_.find(depth);
    if (before != previous_.end() && content.tree().equal(*before->second.content, content.node()))
      identity = before->second.identity;
    else
      identity = "#" + std::to_string(nextInline_++);
    // Stores this frame's node even when the identity is inherited, ready for the next comparison.
    shown[depth] = Inline{&content.node(), identity};
    return identity;
  }

  MovieData movie_;
  std::size_t symbol_ = 0;
  std::size_t frame_ = 0;
  // Never reset between symbols, since its limit is for the whole movie.
  std::size_t placements_ = 0;
  // Also runs on through the movie, so a number is not given out twice.
  std::size_t nextInline_ = 1;
  std::map<int, Inline> previous_;
  std::vector<PendingBitmap> bitmaps_;
};

std::string parseMessage(const char* what) {
  // nlohmann's messages begin with "[json.exception.parse_error.101] ".
  std::string_view text = what;
  // Cuts through the first "] ", and only when the known prefix is there; other text is kept
  // whole.
  if (auto end = text.find("] "); text.starts_with("[json.exception.") && end != text.npos)
    text.remove_prefix(end + 2);
  return std::string(text);
}

}  // namespace

std::variant<MovieData, MovieError> MovieReader::read(std::span<const std::uint8_t> bytes,
                                                      const std::string& file,
                                                      const BitmapSource& bitmaps) {
  // Comes before parsing, so that an oversized file costs no parse.
  if (bytes.size() > Limits::kFileBytes) {
    return MovieError{file, "",
                      "a file of at most " + std::to_string(Limits::kFileBytes) + " bytes, found " +
                          std::to_string(bytes.size())};
  }
  auto parsed = JsonTree::parse(bytes);
  if (auto* error = std::get_if<std::string>(&parsed))
    return MovieError{file, "", "well-formed JSON: " + parseMessage(error->c_str())};
  const auto& document = std::get<JsonTree>(parsed);
  try {
    DocumentReader reader;
    MovieData movie = reader.read(document);
    // DocumentReader sees only the tree, so the file name is added to the setup calls here.
    for (auto& symbol : movie.symbols) {
      for (auto& frame : symbol.frames) {
        for (auto& call : frame.calls) {
          if (auto* setup = std::get_if<PlaceholderSetup>(&call))
            setup->file = file;
        }
      }
    }
    // Its fault is returned and not thrown, hence the separate exit. It needs every symbol read,
    // and it comes before the bitmaps so that a movie refused here has no picture decoded.
    auto order = SymbolGraph::buildOrder(movie);
    if (auto* fault = std::get_if<JsonFault>(&order))
      return MovieError{file, fault->path, fault->expected};
    movie.buildOrder = std::move(std::get<std::vector<std::size_t>>(order));
    reader.decodeBitmaps(movie, bitmaps);
    return movie;
  } catch (const JsonFault& fault) {
    // Faults from the walk and from decodeBitmaps both end here and gain the file name. Other
    // exceptions pass through to the caller.
    return MovieError{file, fault.path, fault.expected};
  }
}

// The returned function owns the resolver, so it can be kept after this call. A shared pointer
// also keeps it copyable, as std::function requires.
MovieReader::BitmapSource MovieReader::bitmapsIn(const std::string& folder) {
  // The folder stands for the course root the loader reads through.
  return [resolver = std::make_shared<const AddressResolver>(CourseRoot(folder))](
             const std::string& file) { return PngFile::loadInside(*resolver, file); };
}

}  // namespace platform
