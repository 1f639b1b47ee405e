#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Timeline.h"
#include "platform/movie/MovieData.h"

namespace platform {

// A loaded movie: each of its symbols as a timeline, ready to make clips from. Symbols belong
// to their movie: a placement only ever names a symbol of its own movie, so two movies may use
// one symbol name without meeting. A symbol linked to a class is made through the current
// runtime's class registry with the symbol's timeline; any other symbol is a plain clip.
// Immutable once built, and what its clips need stays alive with them.
class Movie {
 public:
  // A symbol linked to a class, with its timeline (null when the file gives it no frames).
  struct LinkedSymbol {
    std::string symbol;
    std::string className;
    std::shared_ptr<const Timeline> timeline;
  };

  // Builds the timelines of a checked movie. `address` is where the movie was loaded from.
  static std::shared_ptr<const Movie> build(const MovieData& data, std::string address);

  // "app:/..." inside the install folder; for a movie run by itself, its address on the disk.
  const std::string& address() const { return address_; }
  const std::string& rootSymbol() const { return root_; }
  bool hasSymbol(std::string_view name) const { return symbols_.contains(name); }
  std::vector<LinkedSymbol> linkedSymbols() const;

  // A new instance of the symbol, its first-frame scripts run. Throws UnknownClassError when
  // its class is one the program does not have, std::out_of_range for a name the movie does
  // not have, and whatever the class's constructor throws.
  std::shared_ptr<DisplayObject> makeSymbol(std::string_view name) const;
  // A new main object: an instance of the root symbol, marked as its movie's root before its
  // first-frame scripts run. Throws as makeSymbol does.
  std::shared_ptr<DisplayObject> makeMain() const;

 private:
  struct Symbol {
    std::string name;
    std::string className;
    std::shared_ptr<const Timeline> timeline;
  };

  static std::shared_ptr<DisplayObject> instantiate(const Symbol& symbol);
  static std::shared_ptr<const Timeline> buildTimeline(
      const SymbolData& data, const std::vector<std::shared_ptr<const Symbol>>& built);
  static std::function<std::shared_ptr<DisplayObject>()> maker(
      const PlacementData& placement, const std::vector<std::shared_ptr<const Symbol>>& built);
  static FrameScript callScript(const FrameCall& call, const std::string& symbolName);
  static FrameScript maskScript(const FrameData& frame, const std::vector<int>& maskedDepths);

  std::string address_;
  std::string root_;
  std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
};

}  // namespace platform
