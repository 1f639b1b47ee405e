#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Graphics.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/TextFormat.h"
#include "platform/display/Timeline.h"
#include "platform/movie/PlaceholderSetup.h"

namespace platform {

// A movie file as the reader found it, every part checked: the symbols with their frames,
// placements and frame calls, in the file's own terms. Movie builds clips from it; the checker
// inspects it.

// An instance of another symbol of the same movie.
struct SymbolInstance {
  std::string symbol;
  std::size_t index = 0;  // into MovieData::symbols
};

// A drawing: its styles and paths in drawing order, as Graphics reads them back.
struct ShapeDrawing {
  std::shared_ptr<const std::vector<GraphicsElement>> elements;
};

struct TextBox {
  std::string text;
  TextFormat format;  // only what the file sets; the rest is the text field's default
  std::optional<double> width;
  std::optional<double> height;
  bool multiline = false;
  bool wordWrap = false;

  friend bool operator==(const TextBox&, const TextBox&) = default;
};

// A PNG file of the movie's own folder, decoded once and shared by every instance.
struct BitmapImage {
  std::string file;
  bool smooth = true;
  std::shared_ptr<PixelBlock> pixels;
};

using PlacementContent =
    std::variant<SymbolInstance, ShapeDrawing, std::shared_ptr<const TextBox>, BitmapImage>;

struct PlacementData {
  int depth = 0;
  std::size_t index = 0;  // the placement's position in its frame's list in the file
  PlacementContent content;
  // What makes it the same object as the previous frame's placement at its depth: the symbol's
  // name for an instance; for a drawing, text or bitmap, a key that equal content shares.
  std::string identity;
  std::string name;
  PlacementLook look;
  // The depth of the placement on the same frame that masks this one.
  std::optional<int> maskDepth;
  // Starts a new object even where the previous frame shows the same at this depth.
  bool newInstance = false;
};

struct StopCall {};
struct SetPropCall {
  std::string key;
  nlohmann::json value;
};
using FrameCall = std::variant<StopCall, PlaceholderSetup, SetPropCall>;

struct FrameData {
  std::vector<PlacementData> placements;  // in the file's order
  std::vector<FrameCall> calls;
  // How many frames this one lasts; the frames after the first repeat its placements only.
  int hold = 1;
};

struct SymbolData {
  std::string name;
  // The full dotted name of the class made for the symbol; empty for a plain clip.
  std::string className;
  // A symbol linked to a class may leave its frames out and take the class's drawn timeline.
  bool hasTimeline = true;
  std::vector<FrameData> frames;
};

struct MovieData {
  std::string root;
  std::vector<SymbolData> symbols;
  std::map<std::string, std::size_t, std::less<>> symbolIndex;
  // Every symbol after the symbols it places.
  std::vector<std::size_t> buildOrder;
};

}  // namespace platform
