/*
 * Works out a review's one-line title from the path's third piece, or from its second when the
 * third does not contain "Review".
 */
#include "course/display/titlebar/modes/ModeReview.h"

namespace tiravo {

ModeReview::ModeReview(platform::DisplayObject* owner) : TitlebarMode(4, owner) {}

TitlebarMode::Texts ModeReview::textsFor(const std::string& path) const {
  const auto parts = partsOf(path);
  auto folder = partAt(parts, 2);
  if (folder.find("Review") == std::string::npos)
    folder = partAt(parts, 1);
  // The one character right after "Review ", in "{Review 2}" as in "Review 2".
  const std::size_t at = folder.find('{') != std::string::npos ? 8 : 7;
  // In "{Review 2}" the 2 sits at index 8, in "Review 2" at index 7; a name too short for that
  // gives no digit.
  const std::string digit = at < folder.size() ? folder.substr(at, 1) : std::string();
  // The digit 2 asks the list for entry 1. Without a digit the number is 0, so listEntry gets -1
  // and adds nothing.
  const int number = digit.empty() ? 0 : digit[0] - '0';
  return {"Review " + digit + " " + listEntry("REVIEW_LETTERS", number - 1), std::nullopt};
}

}  // namespace tiravo
