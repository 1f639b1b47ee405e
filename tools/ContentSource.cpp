/*
 * Turns a movie's JSON source into one JSON document of symbols, each with frames of placements
 * and scripts. ContentSource::open loads the letters and pictures that movies share; movie() then
 * reads one source, expands its template through fillIn, and hands the result to a fresh
 * MovieBuild. The build walks pages and their items recursively: placementOf picks the kind of an
 * item, and requests, definitions and letters come back to it through placeItems for their own
 * contents. What they make gathers in one symbol table, where addSymbol keeps names unique. Stroke
 * paths are parsed, reversed, cut and written back as text by the free functions.
 */
#include "tools/ContentSource.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/ContentCatalogue.h"
#include "tools/MoviePacker.h"

namespace tools {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kPlaceholderClass = "vellin.library.Placeholder";
constexpr const char* kMovieClass = "vendel.tiravo.swf.SWF";
constexpr const char* kPropsClass = "vendel.tiravo.props.SWFProps";
constexpr const char* kPageClass = "vellin.display.components.Page";
constexpr const char* kLetterFont = "Andika";
constexpr const char* kEmojiFont = "Noto Color Emoji";
// Width of a traced letter's painted line: its outline, the mask of the painting, is the drawn
// stroke this wide, narrower than the pale guide band and than the track the pointer is pressed
// in, so that written letters stay thin and apart.
constexpr double kPaintedWidth = 40;
// Width of the pale band a letter's strokes are drawn in, for tracing and for writing.
constexpr double kGuideWidth = 54;

// Look keys an item passes on to its placement unchanged.
constexpr const char* kLookKeys[] = {"name",           "x",        "y",     "scale",   "scaleX",
                                     "scaleY",         "rotation", "alpha", "visible", "filters",
                                     "colorTransform", "blendMode"};

// Fills "${KEY}" in every string: a string that is exactly one reference takes the value as
// it is (any JSON), others take the value's text. In a list, {"repeat": LIST, "items": [...]}
// stands for its items once per entry of LIST, filled in with that entry's keys as well.
json fillIn(const json& value, const json& with) {
  if (value.is_string()) {
    auto text = value.get<std::string>();
    // With N set to 3, "${N}" gives the number 3, while "no ${N}" gives the text "no 3". The
    // whole-string test comes before the replacement because a replacement could only give text.
    for (const auto& [key, filling] : with.items()) {
      const auto reference = "${" + key + "}";
      if (text == reference)
        return filling;
      for (auto at = text.find(reference); at != std::string::npos; at = text.find(reference)) {
        text.replace(at, reference.size(),
                     filling.is_string() ? filling.get<std::string>() : filling.dump());
      }
    }
    // A reference whose key has no filling is still in the text here, so a misspelt or forgotten
    // key stops the movie instead of showing up in it.
    if (text.find("${") != std::string::npos)
      throw std::runtime_error("\"" + text + "\" is not filled in");
    return text;
  }
  if (value.is_array()) {
    // A list item that is exactly one reference to a list stands for that list's items, so a
    // template can leave a run of items (answers, slots, letters) to each movie; a repeat gives
    // its items once per entry of its list.
    json copy = json::array();
    for (const auto& item : value) {
      if (!item.is_object() || !item.contains("repeat")) {
        auto filled = fillIn(item, with);
        // Only a reference is spread. With L as ["b", "c"], the list ["a", "${L}"] becomes ["a",
        // "b", "c"], whereas a list written out inside a list stays nested.
        if (item.is_string() && filled.is_array()) {
          for (auto& part : filled)
            copy.push_back(std::move(part));
        } else {
          copy.push_back(std::move(filled));
        }
        continue;
      }
      // The entries are filled in first, so "repeat" may itself be a reference to a list, and an
      // entry's values may use the outer keys.
      const json entries = fillIn(item["repeat"], with);
      if (!entries.is_array() || !item.contains("items") || !item["items"].is_array())
        throw std::runtime_error("a repeat takes a list of entries and a list of items");
      for (const auto& entry : entries) {
        if (!entry.is_object())
          throw std::runtime_error("a repeat's entry is an object of fillings, found " +
                                   entry.dump());
        // Each entry starts from a new copy of the outer keys, so nothing leaks from one entry to
        // the next; where both hold a key, the entry's value wins. Entries {"W": "cat"} and {"W":
        // "dog"} over the item {"text": "${W}"} give two items, "cat" and then "dog".
        json inner = with;
        inner.update(entry);
        // The items are filled in as a list, so a repeat or a list reference among them is
        // expanded too.
        for (auto& repeated : fillIn(item["items"], inner))
          copy.push_back(std::move(repeated));
      }
    }
    return copy;
  }
  if (value.is_object()) {
    // Values are filled in but keys stay as written. A "repeat" key has its special meaning only
    // in an object that is directly an item of a list; anywhere else it is an ordinary key.
    json copy = value;
    for (auto& item : copy)
      item = fillIn(item, with);
    return copy;
  }
  return value;
}

// A stroke's path as points: a move, then lines and quadratic curves.
struct Segment {
  // One step of a path. Its start is not stored: it is the end of the segment before, or the
  // path's own x and y for the first. The control point cx, cy counts only when curve is true.
  bool curve = false;
  double cx = 0, cy = 0, x = 0, y = 0;
};
// The start point and the steps from it. Without segments it is a single dot, which the functions
// that take the last segment have to allow for.
struct StrokePath {
  double x = 0, y = 0;
  std::vector<Segment> segments;
};

// Reads commands and numbers separated by white space, so "M 10 20 L 50 80" is accepted and "M10
// 20" is not. "M 10 20 Q 30 0 50 20 L 50 80" gives the start 10, 20, then a curve to 50, 20 and a
// line to 50, 80. Each command letter has to be written out, and coordinates are absolute.
StrokePath parsePath(const std::string& text) {
  std::istringstream in(text);
  StrokePath path;
  std::string command;
  if (!(in >> command) || command != "M" || !(in >> path.x >> path.y))
    throw std::runtime_error("stroke path \"" + text + "\" does not begin with M x y");
  while (in >> command) {
    Segment segment;
    if (command == "Q") {
      segment.curve = true;
      in >> segment.cx >> segment.cy;
    } else if (command != "L") {
      throw std::runtime_error("stroke path \"" + text + "\" holds " + command +
                               "; strokes use L and Q only");
    }
    // A stream that has failed stays failed, so this one test also catches a curve whose control
    // point could not be read.
    if (!(in >> segment.x >> segment.y))
      throw std::runtime_error("stroke path \"" + text + "\" ends in the middle of a command");
    path.segments.push_back(segment);
  }
  return path;
}

// The same drawing run from its end to its start. "M 0 0 L 10 0 Q 15 5 20 10" becomes "M 20 10 Q
// 15 5 10 0 L 0 0": each segment keeps its kind and control point, and only its end moves to where
// it used to begin.
StrokePath reversed(const StrokePath& path) {
  StrokePath back;
  if (path.segments.empty()) {
    back.x = path.x;
    back.y = path.y;
    return back;
  }
  back.x = path.segments.back().x;
  back.y = path.segments.back().y;
  // The index is unsigned, so it is tested before it is decremented; a plain i >= 0 would never be
  // false.
  for (std::size_t i = path.segments.size(); i-- > 0;) {
    Segment segment = path.segments[i];
    segment.x = i == 0 ? path.x : path.segments[i - 1].x;
    segment.y = i == 0 ? path.y : path.segments[i - 1].y;
    back.segments.push_back(segment);
  }
  return back;
}

// Rounds to hundredths, so 12.3456 is written "12.35" and 40 is written "40". This keeps path data
// short, and makes paths that differ only by tiny arithmetic errors come out as equal text.
std::string number(double value) {
  std::ostringstream out;
  out << std::round(value * 100) / 100;
  return out.str();
}

// The first `count` segments of the path as path data.
std::string pathText(const StrokePath& path, std::size_t count = SIZE_MAX) {
  std::string text = "M " + number(path.x) + " " + number(path.y);
  // A count beyond the end is cut to the number of segments, which is how the default gives the
  // whole path. A count of 0 leaves the move alone.
  for (std::size_t i = 0; i < std::min(count, path.segments.size()); ++i) {
    const auto& s = path.segments[i];
    text += s.curve ? " Q " + number(s.cx) + " " + number(s.cy) + " " : " L ";
    text += number(s.x) + " " + number(s.y);
  }
  return text;
}

// The path with long lines cut into pieces of at most `longest` points, so that a writing
// animation draws them a piece a frame.
StrokePath inPieces(const StrokePath& path, double longest) {
  StrokePath cut{path.x, path.y, {}};
  double fromX = path.x, fromY = path.y;
  for (const auto& segment : path.segments) {
    // With `longest` at 40, a line of length 100 makes ceil(2.5) = 3 equal pieces. The minimum of
    // 1 keeps a line of no length, which would otherwise come to 0 pieces and vanish. Curves are
    // passed on whole, whatever their length.
    int pieces =
        segment.curve
            ? 1
            : std::max(1, static_cast<int>(std::ceil(
                              std::hypot(segment.x - fromX, segment.y - fromY) / longest)));
    for (int piece = 1; piece <= pieces; ++piece) {
      Segment part = segment;
      if (!segment.curve) {
        // Every piece is measured from the start of the uncut line, so rounding does not build up
        // from piece to piece.
        part.x = fromX + (segment.x - fromX) * piece / pieces;
        part.y = fromY + (segment.y - fromY) * piece / pieces;
      }
      cut.segments.push_back(part);
    }
    fromX = segment.x;
    fromY = segment.y;
  }
  return cut;
}

// The convex outline around the points of the paths (curves taken at quarters), as a closed
// path; holes and hollows of a letter lie inside it.
std::string outlineAround(const std::vector<StrokePath>& paths) {
  using Point = std::pair<double, double>;
  std::vector<Point> points;
  for (const auto& path : paths) {
    Point from{path.x, path.y};
    points.push_back(from);
    for (const auto& s : path.segments) {
      // A line begins at t = 1 and so adds only its end; a curve adds its points at 0.25, 0.5,
      // 0.75 and 1. These steps are exact in binary, so the loop does reach t = 1.
      for (double t = s.curve ? 0.25 : 1; t <= 1; t += 0.25) {
        const double u = 1 - t;
        points.push_back(s.curve ? Point{u * u * from.first + 2 * u * t * s.cx + t * t * s.x,
                                         u * u * from.second + 2 * u * t * s.cy + t * t * s.y}
                                 : Point{s.x, s.y});
      }
      from = {s.x, s.y};
    }
  }
  // The hull is built by a sweep that needs the points ordered by x and then by y.
  std::sort(points.begin(), points.end());
  auto cross = [](Point o, Point a, Point b) {
    return (a.first - o.first) * (b.second - o.second) -
           (a.second - o.second) * (b.first - o.first);
  };
  // The lower and then the upper chain of the hull.
  std::vector<Point> hull;
  for (int pass = 0; pass < 2; ++pass) {
    // Points below this mark belong to the first chain, which the second pass must not take away.
    const std::size_t floor = hull.size();
    for (const auto& point : points) {
      // A point is dropped when the path does not turn strictly left at it. That removes repeated
      // points and points in the middle of a straight side: of (0,0), (1,0), (2,0) only the two
      // ends remain.
      while (hull.size() >= floor + 2 && cross(hull[hull.size() - 2], hull.back(), point) <= 0)
        hull.pop_back();
      hull.push_back(point);
    }
    // The last point of each chain is the first of the other, so it is removed here to appear
    // once. Reversing the points then lets the same loop build the way back.
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  std::string text;
  for (const auto& [x, y] : hull)
    text += (text.empty() ? "M " : " L ") + number(x) + " " + number(y);
  return text + " L " + number(hull.front().first) + " " + number(hull.front().second);
}

json lineShape(const std::string& path, double thickness, const std::string& color) {
  return json::array(
      {{{"line",
         {{"thickness", thickness}, {"color", color}, {"caps", "round"}, {"joints", "round"}}}},
       {{"path", path}}});
}

json rectPath(double left, double top, double width, double height, double radius) {
  // The radius is held to half the shorter side, so opposite corners cannot overlap: a 100 by 20
  // rectangle asked for a radius of 30 gets 10. At zero or less the plain four-sided path is used.
  const double r = std::min({radius, width / 2, height / 2});
  const double right = left + width, bottom = top + height;
  auto n = number;
  if (r <= 0) {
    return "M " + n(left) + " " + n(top) + " L " + n(right) + " " + n(top) + " L " + n(right) +
           " " + n(bottom) + " L " + n(left) + " " + n(bottom) + " L " + n(left) + " " + n(top);
  }
  return "M " + n(left + r) + " " + n(top) + " L " + n(right - r) + " " + n(top) + " Q " +
         n(right) + " " + n(top) + " " + n(right) + " " + n(top + r) + " L " + n(right) + " " +
         n(bottom - r) + " Q " + n(right) + " " + n(bottom) + " " + n(right - r) + " " + n(bottom) +
         " L " + n(left + r) + " " + n(bottom) + " Q " + n(left) + " " + n(bottom) + " " + n(left) +
         " " + n(bottom - r) + " L " + n(left) + " " + n(top + r) + " Q " + n(left) + " " + n(top) +
         " " + n(left + r) + " " + n(top);
}

json circlePath(double r) {
  // Eight quadratic arcs; the control points lie on the tangents.
  const double k = r / std::cos(M_PI / 8);
  std::string text = "M " + number(r) + " 0";
  for (int i = 1; i <= 8; ++i) {
    const double mid = (i - 0.5) * M_PI / 4, end = i * M_PI / 4;
    text += " Q " + number(k * std::cos(mid)) + " " + number(k * std::sin(mid)) + " " +
            number(r * std::cos(end)) + " " + number(r * std::sin(end));
  }
  return text;
}

// A filled drawing with an optional outline: {"fill": C, "line": {"thickness", "color"}}.
json filled(const json& item, const json& path) {
  // The order matters: the line and fill styles are set before the path they apply to, and endFill
  // closes the fill after it. Without "line" there is no outline, and without "fill" the shape is
  // white.
  json shape = json::array();
  if (item.contains("line"))
    shape.push_back({{"line", item["line"]}});
  shape.push_back({{"fill", {{"color", item.value("fill", "#FFFFFF")}}}});
  shape.push_back({{"path", path}});
  shape.push_back({{"endFill", true}});
  return shape;
}

// Builds one movie. The symbol table and the record of finished definitions grow during build()
// and are not emptied, so each movie takes its own object.
class MovieBuild {
 public:
  // Letters and pictures are held by reference and must outlive the build. The source is the text
  // that fail() puts in front of its messages.
  MovieBuild(const json& letters, const json& pictures, std::string source)
      : letters_(letters), pictures_(pictures), source_(source) {}

  json build(const json& movie) {
    definitions_ = movie.value("symbols", json::object());
    json props = {{"class", kPropsClass}, {"frames", json::array({json::object()})}};
    if (movie.contains("props")) {
      // Switches set to true, or keys with their values.
      json calls = json::array();
      if (movie["props"].is_object()) {
        for (const auto& [key, value] : movie["props"].items())
          calls.push_back({{"call", "setProp"}, {"key", key}, {"value", value}});
      } else {
        for (const auto& key : movie["props"])
          calls.push_back({{"call", "setProp"}, {"key", key}, {"value", true}});
      }
      props["frames"][0]["script"] = calls;
    }
    // Entered before any page is built, so a content symbol that is also called "Props" is given
    // another name by addSymbol.
    symbols_["Props"] = props;
    // The first frame of the main clip holds only the props, and each page takes one frame after
    // it, so a movie of two pages has three frames and page 1 stands on frame 2.
    json frames = json::array({{{"place", json::array({{{"depth", 1}, {"symbol", "Props"}}})}}});
    int page = 0;
    for (const auto& items : movie.at("pages")) {
      const auto name = "Page" + std::to_string(++page);
      json place = json::array({{{"depth", 1}, {"shape", background()}}});
      // Items start at depth 2 because the background holds depth 1.
      appendItems(place, items, 2);
      symbols_[name] = {{"class", kPageClass}, {"frames", json::array({{{"place", place}}})}};
      frames.push_back({{"place", json::array({{{"depth", 1}, {"symbol", name}}})}});
    }
    if (page == 0)
      fail("a movie has at least one page");
    symbols_["Main"] = {{"class", kMovieClass}, {"frames", frames}};
    return {{"version", 1}, {"root", "Main"}, {"symbols", symbols_}};
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(source_ + ": " + what);
  }

  static json background() {
    return json::array({{{"fill", {{"color", "#FFF8E7"}}}},
                        {{"path", rectPath(0, 0, 1024, 768, 0)}},
                        {{"endFill", true}}});
  }

  // Depth follows the order of the list, so reordering items in a source changes which one lies in
  // front. With firstDepth 2, the third item gets depth 4.
  void appendItems(json& place, const json& items, int firstDepth) {
    int depth = firstDepth;
    for (const auto& item : items) {
      json placement = placementOf(item);
      placement["depth"] = depth++;
      place.push_back(std::move(placement));
    }
  }

  json placeItems(const json& items) {
    json place = json::array();
    appendItems(place, items, 1);
    return place;
  }

  // Adds the symbol under `name`, or under the name of an equal symbol already added, or under
  // the name with a suffix when another symbol holds it; gives the name used.
  std::string addSymbol(const std::string& name, const json& symbol) {
    // If "Box" is taken by a different symbol, "Box_2" is tried, then "Box_3", until a name is
    // free or holds an equal symbol. Callers must place the name that is returned, not the one
    // they asked for.
    for (int suffix = 1;; ++suffix) {
      auto candidate = suffix == 1 ? name : name + "_" + std::to_string(suffix);
      auto found = symbols_.find(candidate);
      if (found == symbols_.end()) {
        symbols_[candidate] = symbol;
        return candidate;
      }
      if (*found == symbol)
        return candidate;
    }
  }

  // Makes the placement of one item, without its depth, which appendItems sets. The look keys are
  // copied from the item itself; the first kind key that matches then decides what is placed.
  json placementOf(const json& item) {
    if (!item.is_object())
      fail("an item is an object, found " + item.dump());
    json placement = json::object();
    for (const char* key : kLookKeys) {
      if (item.contains(key))
        placement[key] = item[key];
    }
    // Tested before "ph", because a traced letter carries a "ph" name as well and would otherwise
    // be taken for an ordinary request.
    if (item.contains("trace")) {
      placement["symbol"] = request(tracedLetter(item));
    } else if (item.contains("ph")) {
      placement["symbol"] = request(item);
    } else if (item.contains("use")) {
      placement["symbol"] = defined(item["use"].get<std::string>());
    } else if (item.contains("text") || item.contains("emoji")) {
      placement["text"] = textOf(item);
    } else if (item.contains("rect")) {
      // A rectangle has its top left corner at the item's x and y, while a circle has its centre
      // there.
      const auto& size = item["rect"];
      placement["shape"] =
          filled(item, rectPath(0, 0, size.at(0).get<double>(), size.at(1).get<double>(),
                                item.value("radius", 0.0)));
    } else if (item.contains("circle")) {
      placement["shape"] = filled(item, circlePath(item["circle"].get<double>()));
    } else if (item.contains("shape")) {
      placement["shape"] = item["shape"];
    } else if (item.contains("bitmap")) {
      placement["bitmap"] = {{"file", item["bitmap"]}, {"smooth", true}};
    } else if (item.contains("writing")) {
      placement["symbol"] = writing(item["writing"].get<std::string>());
    } else {
      fail("an item of no known kind: " + item.dump());
    }
    return placement;
  }

  // An emoji goes before text when an item has both, and it keeps the emoji font even if the item
  // names another.
  json textOf(const json& item) {
    const bool emoji = item.contains("emoji");
    json text = {{"text", item.value(emoji ? "emoji" : "text", "")},
                 {"font", emoji ? kEmojiFont : item.value("font", kLetterFont)},
                 {"size", item.value("size", 48)},
                 {"align", item.value("align", "center")}};
    for (const char* key : {"color", "width", "height", "bold"}) {
      if (item.contains(key))
        text[key] = item[key];
    }
    // The box grows with the type when the item gives no size for it: at the default size of 48 it
    // is 76.8 wide and 72 high.
    if (!text.contains("width"))
      text["width"] = text["size"].get<double>() * 1.6;
    if (!text.contains("height"))
      text["height"] = text["size"].get<double>() * 1.5;
    return text;
  }

  // Builds a named symbol on its first use and gives the recorded name on later ones. The movie's
  // own symbols go before shared pictures of the same name.
  std::string defined(const std::string& name) {
    if (auto done = madeDefinitions_.find(name); done != madeDefinitions_.end())
      return done->second;
    const bool own = definitions_.contains(name);
    if (!own && !pictures_.contains(name))
      fail("\"use\": " + name + " is no symbol of the source's \"symbols\" nor a picture");
    const auto& definition = own ? definitions_[name] : pictures_[name];
    json symbol = json::object();
    if (definition.contains("class"))
      symbol["class"] = definition["class"];
    if (!definition.contains("frames") && !definition.contains("items")) {
      // A class alone: the library draws it.
      if (!symbol.contains("class"))
        fail("the symbol " + name + " has no items, frames or class");
      return madeDefinitions_[name] = addSymbol(name, symbol);
    }
    json frames = json::array();
    // "items" is short for a single frame, and "frames" is a list of such item lists; "frames" is
    // used if both are there.
    auto frameItems = definition.contains("frames") ? definition["frames"]
                                                    : json::array({definition.at("items")});
    for (const auto& items : frameItems)
      frames.push_back({{"place", placeItems(items)}});
    if (definition.value("stop", false))
      frames[0]["script"] = json::array({{{"call", "stop"}}});
    symbol["frames"] = frames;
    return madeDefinitions_[name] = addSymbol(name, symbol);
  }

  // Makes a one-frame placeholder symbol whose script calls setup with the class name and flags of
  // the catalogue entry. A controller contains its children, built through placeItems, so requests
  // can be nested to any depth; other requests show a grey box of the given size.
  std::string request(const json& item) {
    const auto constant = item.value("kind", "");
    auto entry = ContentCatalogue::byConstant(constant);
    if (!entry)
      fail("\"" + constant + "\" is no catalogue constant the content may name");
    json setup = {{"call", "setup"},
                  {"kind", std::string(entry->className)},
                  {"isController", entry->isController}};
    if (entry->addToSelfIndex)
      setup["addToSelfIndex"] = true;
    if (item.contains("props"))
      setup["props"] = item["props"];
    json place;
    if (entry->isController) {
      place = placeItems(item.value("children", json::array()));
    } else {
      if (item.contains("children"))
        fail(item.value("ph", "") + ": a plain request takes no children");
      // Both sizes are required for a plain request: at() throws when one is missing, and movie()
      // turns that into a failure.
      const double w = item.at("w").get<double>(), h = item.at("h").get<double>();
      // This kind is drawn around its origin, so its x and y give the middle: a 44 by 44 box runs
      // from -22 to 22 each way. The others start at their top left corner.
      const bool centred = constant == "BOUND_INDICATOR";
      json box = json::array(
          {{{"fill", {{"color", "#CCCCCC"}}}},
           {{"path", centred ? rectPath(-w / 2, -h / 2, w, h, 0) : rectPath(0, 0, w, h, 0)}},
           {{"endFill", true}}});
      place = json::array({{{"depth", 1}, {"shape", box}}});
    }
    json symbol = {{"class", kPlaceholderClass},
                   {"frames", json::array({{{"place", place}, {"script", json::array({setup})}}})}};
    return addSymbol(item["ph"].get<std::string>(), symbol);
  }

  // The check has to come first, because indexing a const json object with a key it lacks is
  // undefined behaviour.
  const json& letter(const std::string& name) const {
    if (!letters_.contains(name))
      fail("no strokes for the letter \"" + name + "\"");
    return letters_[name];
  }

  // The letter's guide: its strokes drawn wide and pale, with a thin line along each middle.
  json guide(const json& strokes) const {
    std::string paths;
    for (const auto& stroke : strokes)
      paths += (paths.empty() ? "" : " ") + pathText(parsePath(stroke.at("path")));
    json shape = lineShape(paths, kGuideWidth, "#FFE2A8");
    for (auto& element : lineShape(paths, 3, "#F2B14A"))
      shape.push_back(element);
    return shape;
  }

  // A clip that rests on an unwritten letter (frames 1 and 2) and then writes its strokes a
  // piece a frame, ending on the written letter.
  std::string writing(const std::string& name) {
    const auto& strokes = letter(name).at("strokes");
    json frames = json::array();
    // An unseen area over the whole letter, holes included, takes a tap anywhere on it.
    std::vector<StrokePath> paths;
    for (const auto& stroke : strokes)
      paths.push_back(parsePath(stroke.at("path")));
    const auto outline = outlineAround(paths);
    // The outline runs through the middles of the strokes. Its invisible line, as wide as the
    // guide, carries the area out by a further 27, half that width, to the edge of the pale band.
    json tapArea = json::array(
        {{{"line",
           {{"thickness", kGuideWidth}, {"color", "#000000"}, {"alpha", 0}, {"joints", "round"}}}},
         {{"fill", {{"color", "#000000"}, {"alpha", 0}}}},
         {{"path", outline}},
         {{"endFill", true}}});
    // Adds one frame: the guide at depth 1, the writing so far at depth 2 and the tap area at
    // depth 3. The writing is left out while there is none.
    auto frame = [&frames, this, &strokes, &tapArea](const std::string& written, int hold) {
      json place = json::array({{{"depth", 1}, {"shape", guide(strokes)}}});
      if (!written.empty())
        place.push_back({{"depth", 2}, {"shape", lineShape(written, 30, "#1E6FD9")}});
      place.push_back({{"depth", 3}, {"shape", tapArea}});
      frames.push_back({{"place", place}, {"hold", hold}});
    };
    frame("", 1);
    frame("", 1);
    // The strokes already finished; each new frame shows them together with the growing part of
    // the current one.
    std::string done;
    for (const auto& stroke : strokes) {
      auto path = inPieces(parsePath(stroke.at("path")), 40);
      // A single straight stroke 100 long is cut in 3 and gives 3 writing frames. The minimum of 1
      // gives a dot, which has no segments, a frame of its own.
      for (std::size_t count = 1; count <= std::max<std::size_t>(1, path.segments.size());
           ++count) {
        frame(done + (done.empty() ? "" : " ") + pathText(path, count), 2);
      }
      done += (done.empty() ? "" : " ") + pathText(path);
    }
    // The finished letter is held longer than the frames that lead to it.
    frames.back()["hold"] = 12;
    // The case is spelled out, so "A" becomes "WritingCapitalA" and "a" becomes "WritingSmalla".
    return addSymbol("Writing" + std::string(std::isupper(name[0]) ? "Capital" : "Small") + name,
                     {{"frames", frames}});
  }

  // A traced letter: the guide, then one stroke request per stroke in writing order, each with
  // its outline (the mask of the painted line), its path and its start and end markers.
  json tracedLetter(const json& item) {
    const auto name = item["trace"].get<std::string>();
    const auto& strokes = letter(name).at("strokes");
    const auto strokeName = item.value("strokeNames", std::isupper(name[0]) ? "Capital" : "Small");
    json children = json::array({{{"shape", guide(strokes)}}});
    int k = 0;
    for (const auto& stroke : strokes) {
      ++k;
      const json settings = stroke.value("settings", json::object());
      const double thickness = settings.value("thickness", 64.0);
      // The track, which the painting follows, is the drawn stroke unless the letter gives
      // its own; in the path container both run the way `reverse` reads them.
      const auto written = parsePath(stroke.value("track", stroke.at("path").get<std::string>()));
      // Reversal applies to the outline and the track together, so that they keep running the same
      // way. The markers below take their places from the track as written, reversed or not.
      const bool reverse = settings.value("reverse", false);
      auto asPlaced = [reverse](const StrokePath& path) {
        return pathText(reverse ? reversed(path) : path);
      };
      // A stroke without segments ends where it begins, so both its markers stand on the same
      // point.
      const auto& end = written.segments.empty() ? Segment{false, 0, 0, written.x, written.y}
                                                 : written.segments.back();
      // Names are numbered in writing order, such as "PHSegmentCapital1" with "PHPathCapital1".
      // The two markers are equal requests under one name, so addSymbol gives both the same symbol
      // and only their placements differ.
      json segment = {
          {"ph", "PHSegment" + strokeName + std::to_string(k)},
          {"kind", "TRACE_OBJECT_SEGMENT"},
          {"children",
           json::array(
               {{{"shape",
                  lineShape(asPlaced(parsePath(stroke.at("path"))), kPaintedWidth, "#000000")}},
                {{"ph", "PHPath" + strokeName + std::to_string(k)},
                 {"kind", "TRACE_PATH_CONTAINER"},
                 {"children",
                  json::array({{{"shape", lineShape(asPlaced(written), thickness, "#FFFFFF")}}})}},
                {{"ph", "PHStarIndicator"},
                 {"kind", "BOUND_INDICATOR"},
                 {"w", 44},
                 {"h", 44},
                 {"x", written.x},
                 {"y", written.y}},
                {{"ph", "PHStarIndicator"},
                 {"kind", "BOUND_INDICATOR"},
                 {"w", 44},
                 {"h", 44},
                 {"x", end.x},
                 {"y", end.y}}})}};
      // Settings are passed on only if the letter gives some; the default thickness of 64 affects
      // the drawn track but is not added to them.
      if (!settings.empty())
        segment["props"] = {{"settings", settings}};
      children.push_back(segment);
    }
    return {{"ph", item.at("ph")},
            {"kind", "TRACE_OBJECT"},
            {"props", {{"sound", item.at("sound")}}},
            {"children", children}};
  }

  const json& letters_;
  const json& pictures_;
  std::string source_;
  json definitions_;
  // From the name in the source to the name in the symbol table, which can carry a suffix.
  std::map<std::string, std::string> madeDefinitions_;
  json symbols_ = json::object();
};

}  // namespace

ContentSource::ContentSource(fs::path contentFolder, json letters, json pictures)
    : content_(std::move(contentFolder)),
      letters_(std::move(letters)),
      pictures_(std::move(pictures)) {}

platform::Result<ContentSource> ContentSource::open(fs::path contentFolder) {
  // Without a letters file the source opens with neither letters nor pictures, and a movie then
  // fails only if it names one of them.
  const auto lettersFile = contentFolder / "letters" / "letters.json";
  if (!fs::exists(lettersFile))
    return ContentSource(std::move(contentFolder), {}, {});
  auto letters = MoviePacker::readJson(lettersFile);
  if (!letters)
    return platform::Failure{letters.error()};
  // A content folder without shared pictures has none.
  json pictures;
  if (const auto picturesFile = contentFolder / "pictures.json"; fs::exists(picturesFile)) {
    auto read = MoviePacker::readJson(picturesFile);
    if (!read)
      return platform::Failure{read.error()};
    pictures = std::move(*read);
  }
  return ContentSource(std::move(contentFolder), std::move(*letters), std::move(pictures));
}

platform::Result<json> ContentSource::movie(const fs::path& movieFolder) const {
  const auto file = content_ / "externalSWF" / movieFolder / "movie.json";
  auto source = MoviePacker::readJson(file);
  if (!source)
    return source;
  // Filling in and building throw on a fault of the source. Every fault names the movie's
  // file; the build's own say it already.
  try {
    // The filled template takes the place of the whole source, so besides "template" itself only
    // the movie's "with" is used; other keys next to them have no effect.
    if (source->contains("template")) {
      const auto templateFile =
          content_ / "templates" / ((*source)["template"].get<std::string>() + ".json");
      auto shared = MoviePacker::readJson(templateFile);
      if (!shared)
        return shared;
      *source = fillIn(*shared, source->value("with", json::object()));
    }
  } catch (const std::exception& fault) {
    return platform::Failure{file.string() + ": " + fault.what()};
  }
  try {
    return MovieBuild(letters_, pictures_, file.string()).build(*source);
  } catch (const json::exception& fault) {
    // The JSON library's exceptions do not derive from std::runtime_error, so they need a handler
    // of their own. They arise when a key is missing or a value has the wrong type, and know
    // nothing of the file, so its name is added here.
    return platform::Failure{file.string() + ": " + fault.what()};
  } catch (const std::runtime_error& fault) {
    return platform::Failure{fault.what()};
  }
}

// Lists every folder below "externalSWF" that holds a movie.json, in the form movie() takes. The
// folder "externalSWF" has to exist, since the iterator throws if it cannot open it.
std::vector<fs::path> ContentSource::movieFolders() const {
  std::vector<fs::path> folders;
  const auto top = content_ / "externalSWF";
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    if (entry.path().filename() == "movie.json")
      folders.push_back(fs::relative(entry.path().parent_path(), top));
  }
  for (auto& folder : folders) {
    // A movie.json directly in the top folder has the relative path "."; it is listed as an empty
    // path.
    if (folder == ".")
      folder.clear();
  }
  // Directory iteration has no set order, so sorting makes the list the same on every run.
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace tools
