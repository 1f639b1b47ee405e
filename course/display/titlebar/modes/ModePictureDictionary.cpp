/*
 * Fills both lines: the lowest field takes the list entry picked by the parent folder's number,
 * the highest the path's second piece without its end characters.
 */
#include "course/display/titlebar/modes/ModePictureDictionary.h"

#include "toolkit/utils/PathResolver.h"

namespace tiravo {

ModePictureDictionary::ModePictureDictionary(platform::DisplayObject* owner)
    : TitlebarMode(2, owner) {}

TitlebarMode::Texts ModePictureDictionary::textsFor(const std::string& path) const {
  // Number 1 picks entry 0; number 0 asks for -1, which listEntry answers with the empty text.
  return {listEntry("DICTIONARY_LETTERS", toolkit::PathResolver::getParentFolderNo(path) - 1),
          withoutEnds(partAt(partsOf(path), 1))};
}

}  // namespace tiravo
