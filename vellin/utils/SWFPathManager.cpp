#include "vellin/utils/SWFPathManager.h"

#include <vector>

#include "platform/files/AddressResolver.h"
#include "platform/files/FileReader.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/utils/PathResolver.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

namespace {

// The installed application's own address scheme, taken out so that addresses become
// relative to the install folder.
constexpr std::string_view kAppScheme = "app:/";

std::string contentFolder() {
  return AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText();
}

std::string defaultMovieName() {
  return AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText();
}

std::vector<std::string> piecesOf(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (auto slash = text.find('/'); slash != std::string::npos; slash = text.find('/', start)) {
    pieces.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

SWFPathManager::SWFPathManager() : propsToSet(2) {}

void SWFPathManager::init(const std::string& url, platform::Callback<void()> callBack) {
  completionCallBack = std::move(callBack);
  rawURL = url;
  _url = platform::AddressResolver::percentDecode(url);
  if (auto scheme = _url.find(kAppScheme); scheme != std::string::npos)
    _url.erase(scheme, kAppScheme.size());
  const auto folder = contentFolder();
  _path = toolkit::PathResolver::getPathWithDelim(_url, folder);
  _index = toolkit::PathResolver::getParentFolderNo(_url);
  // The root is an address that the library's and the sounds' addresses are built on: taken
  // from the address as given and decoded once, then escaped again, so that a root folder
  // whose name holds "%2e" or "%25" is not decoded a second time when it is read.
  std::string given = url;
  if (auto scheme = given.find(kAppScheme); scheme != std::string::npos)
    given.erase(scheme, kAppScheme.size());
  _pathToRoot =
      platform::AddressResolver::percentEncode(toolkit::PathResolver::getPathUntil(given, folder));
  setPathToParent();
  setOrder(true);
}

void SWFPathManager::setPathToParent() {
  auto pieces = piecesOf(_url);
  pieces.resize(pieces.size() >= 2 ? pieces.size() - 2 : 0);
  std::string parent;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    parent += (i == 0 ? "" : "/") + pieces[i];
  if (parent.find(contentFolder()) == std::string::npos)
    return;
  _pathToParent = parent + "/" + defaultMovieName();
}

std::string SWFPathManager::withSiblingNumber(const std::string& text, int step) const {
  const auto file = "/" + defaultMovieName();
  const auto own = std::to_string(_index) + file;
  auto at = text.find(own);
  if (at == std::string::npos)
    return text;
  return text.substr(0, at) + std::to_string(_index + step) + file + text.substr(at + own.size());
}

void SWFPathManager::setPathToPrevious() {
  _pathToPrevious = withSiblingNumber(_path, -1);
}

void SWFPathManager::setPathToNext() {
  _pathToNext = withSiblingNumber(_path, +1);
}

void SWFPathManager::setOrder(bool checkIfFirst) {
  if (_index == 0) {
    _isFirst = true;
    _isLast = true;
    propertySet();
    propertySet();
    return;
  }
  if (checkIfFirst)
    setIsFirst();
  else
    setIsLast();
}

void SWFPathManager::probeSibling(int step, void (SWFPathManager::*answer)(bool found)) {
  // The answer comes in a later turn; a manager gone by then hears nothing.
  platform::Runtime::current().files().probe(
      withSiblingNumber(rawURL, step),
      [this, answer, alive = lifetimeToken()](bool readable, const std::string&) {
        if (auto keep = alive.lock())
          (this->*answer)(readable);
      });
}

void SWFPathManager::setIsFirst() {
  probeSibling(-1, &SWFPathManager::previousProbed);
}

void SWFPathManager::previousProbed(bool found) {
  _isFirst = !found;
  if (found)
    setPathToPrevious();
  propertySet();
  setIsLast();
}

void SWFPathManager::setIsLast() {
  probeSibling(+1, &SWFPathManager::nextProbed);
}

void SWFPathManager::nextProbed(bool found) {
  _isLast = !found;
  if (found)
    setPathToNext();
  propertySet();
}

void SWFPathManager::propertySet() {
  if (--propsToSet == 0)
    completionCallBack();
}

}  // namespace vellin
