#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"

namespace vellin {

// Where a content movie stands in the course's folder tree, worked out from its own address:
// its path from the content folder on, what stands before the content folder, its parent (two
// folders up), and its previous and next siblings, found by trying to read their movie files
// (the folders numbered one less and one more), previous first. Paths that do not exist are
// empty texts.
class SWFPathManager : public platform::Lifetime {
 public:
  SWFPathManager();

  // Starts the work on the movie's address; `callBack` runs once, when everything is known:
  // inside this call for a folder whose name ends in no digit, else after both probes.
  void init(const std::string& url, platform::Callback<void()> callBack);

  const std::string& path() const { return _path; }
  const std::string& pathToRoot() const { return _pathToRoot; }
  const std::string& pathToParent() const { return _pathToParent; }
  const std::string& pathToPrevious() const { return _pathToPrevious; }
  const std::string& pathToNext() const { return _pathToNext; }
  bool isFirst() const { return _isFirst; }
  bool isLast() const { return _isLast; }

 private:
  void setPathToParent();
  void setPathToPrevious();
  void setPathToNext();
  void setOrder(bool checkIfFirst);
  void setIsFirst();
  void setIsLast();
  void propertySet();
  // Reads the sibling's movie file (the address with the folder number moved by `step`) and
  // answers whether it could be read, in a later turn.
  void probeSibling(int step, void (SWFPathManager::*answer)(bool found));
  void previousProbed(bool found);
  void nextProbed(bool found);
  // `text` with the first occurrence of the folder number before the movie's file name
  // replaced by the number moved by `step`.
  std::string withSiblingNumber(const std::string& text, int step) const;

  std::string rawURL;
  std::string _url;
  std::string _path;
  std::string _pathToRoot;
  std::string _pathToParent;
  std::string _pathToPrevious;
  std::string _pathToNext;
  int _index = 0;
  bool _isFirst = false;
  bool _isLast = false;
  int propsToSet = 0;
  platform::Callback<void()> completionCallBack;
};

}  // namespace vellin
