/*
 * Builds a one-line title from the folder that holds the movie, adding an entry of a props list
 * for a letter folder.
 */
#include "course/display/titlebar/modes/ModeLetsWrite.h"

#include "toolkit/utils/StringUtil.h"

namespace tiravo {

ModeLetsWrite::ModeLetsWrite(platform::DisplayObject* owner) : TitlebarMode(4, owner) {}

TitlebarMode::Texts ModeLetsWrite::textsFor(const std::string& path) const {
  const auto parts = partsOf(path);
  // The last piece is the file name, so the one before it is the folder; a path without a slash
  // has none.
  const auto folder = parts.size() >= 2 ? parts[parts.size() - 2] : std::string();
  std::string title = "Let's Write";
  if (folder.find("Letter") != std::string::npos) {
    // Folder numbers count from 1 and the list from 0, so a final 3 takes entry 2. An index out of
    // range adds nothing after "Letter ".
    title += " - Letter " +
             listEntry("LETS_WRITE_LETTERS", toolkit::StringUtil::getFinalDigits(folder) - 1);
  }
  return {title, std::nullopt};
}

}  // namespace tiravo
