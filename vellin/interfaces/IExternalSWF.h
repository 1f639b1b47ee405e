#pragma once

#include <string>

#include "toolkit/interfaces/ICoreMC.h"
#include "vellin/interfaces/PropValue.h"

namespace vellin {

// A content movie as the master container, the navigation and the bars see it. Paths run
// from the content folder's name on; a path that does not exist reads as the empty text.
class IExternalSWF : public virtual toolkit::ICoreMC {
 public:
  // The movie's identity for navigation and caching.
  virtual std::string path() const = 0;
  // The parent menu's movie.
  virtual std::string pathToParent() const = 0;
  // The previous and next sibling movies.
  virtual std::string pathToPrevious() const = 0;
  virtual std::string pathToNext() const = 0;
  virtual int numPages() const = 0;
  // The page shown, from 1; 0 before the first page is shown.
  virtual int currentPage() const = 0;
  // No previous, no next sibling.
  virtual bool isFirst() const = 0;
  virtual bool isLast() const = 0;
  // The value of a key of the movie's own props sheet.
  virtual PropValue getProp(const std::string& prop) const = 0;
  // Shows the page, counted from 1.
  virtual void gotoPage(int page) = 0;
};

}  // namespace vellin
