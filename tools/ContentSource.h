#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Result.h"

namespace tools {

// Turns the compact source of a content movie into a movie document (docs/movie-format.md).
//
// The content folder holds `externalSWF/<movie folder>/movie.json`, one per movie, the home
// movie at the top; `templates/NAME.json`, movie sources shared by several movies, whose
// strings "${KEY}" a movie fills in with `{"template": NAME, "with": {KEY: value}}` (a list
// item that is exactly "${KEY}" of a list takes that list's items in its place, and a list item
// `{"repeat": "${KEY}", "items": [...]}` gives its items once per entry of that value, an
// object of further fillings, so one template serves pages of several sizes); and
// `letters/letters.json`, the strokes of every letter form in writing order, from which the
// writing animations and the traced letters are drawn: each stroke {"path", "track"?,
// "settings"?} is drawn along "path" and traced along "track", where the two differ (corners
// rounded, a turn back made before the drawn tip, a circle ending short of its start).
//
// A source is {"props": [switches set to true] or {key: value}, "symbols": {NAME: {"class"?,
// "items"} or
// {"class"?, "frames": [[items]...]} or {"class"} alone, drawn by the library},
// "pages": [[items]...]}. An item is one placement, in
// display order, bottom first, with the optional look keys of a placement (x, y, scale, ...):
//   {"ph": NAME, "kind": CONSTANT, "props"?, "children"?: [items], "w", "h"}  a request; the
//       flags come from the constant; a plain request's symbol is a box of w by h (a marker's
//       centred on its position)
//   {"use": NAME}                           an instance of a symbol of "symbols"
//   {"text": ..., "size", "color", "width", "height", "align", "bold", "font"?}
//   {"emoji": "🐜", "size"}                  a picture in the colour emoji font
//   {"rect": [w, h], "fill", "line"?, "radius"?}, {"circle": r, "fill", "line"?}
//   {"shape": [drawing elements]}
//   {"bitmap": "guide.png"}                 a PNG of the movie's source folder, copied beside it
//   {"writing": LETTER}                     the letter's writing animation clip
//   {"trace": LETTER, "ph", "sound", "strokeNames"}  the letter as a traced letter request
// Symbols made from different items with one name are told apart by a suffix ("_2"). A "use"
// of a name the source's "symbols" lack takes the drawing of that name from `pictures.json`,
// the pictures of the course's words that several movies show, in the form of "symbols".
class ContentSource {
 public:
  // The sources in `contentFolder`, with its letters and shared pictures read; fails naming
  // the file at fault.
  static platform::Result<ContentSource> open(std::filesystem::path contentFolder);

  // The movie document of the movie in `movieFolder` (relative to externalSWF), or the fault,
  // naming the source file.
  platform::Result<nlohmann::json> movie(const std::filesystem::path& movieFolder) const;

  // The movie folders below externalSWF that hold a source, sorted; "" is the home movie.
  std::vector<std::filesystem::path> movieFolders() const;

 private:
  ContentSource(std::filesystem::path contentFolder, nlohmann::json letters,
                nlohmann::json pictures);

  std::filesystem::path content_;
  nlohmann::json letters_;
  nlohmann::json pictures_;
};

}  // namespace tools
