#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextField.h"
#include "toolkit/display/behaviours/mode/Mode.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// The base of the title bar's looks. Applied, it shows one frame of its owner, the course's
// title bar, and then writes what the concrete look works out from the path of the bar's
// content movie into that frame's lowest and highest text fields (in display order).
// Abstract: only the concrete looks are made.
class TitlebarMode : public toolkit::Mode {
 public:
  void apply() final;

  // The pieces of a path between its "/" separators: from the content folder's name on, the
  // movie's file name last.
  static std::vector<std::string> partsOf(std::string_view path);

 protected:
  TitlebarMode(int frame, platform::DisplayObject* owner);

  // What the shown frame's text fields take; a field without a text keeps what it holds.
  struct Texts {
    std::optional<std::string> lowest;
    std::optional<std::string> highest;
  };
  // The texts for the movie at `path`; by default none.
  virtual Texts textsFor(const std::string& path) const;

  // The piece at `index`, or the empty text when the path is shorter.
  static std::string partAt(const std::vector<std::string>& parts, std::size_t index);
  // A folder name without its first and last character: "{Unit 3}" gives "Unit 3".
  static std::string withoutEnds(const std::string& text);
  // The entry of the props list `key` at `index` (from 0); empty when out of range.
  static std::string listEntry(const std::string& key, int index);

 private:
  // The lines that hold a text stand one under the other in the middle of the bar's panel, its
  // first shape, so a title without a second line sits in the middle and not in the top half.
  static void centreLines(toolkit::CoreMC& bar,
                          const std::vector<std::shared_ptr<platform::TextField>>& fields);

  int frame_;
};

}  // namespace tiravo
