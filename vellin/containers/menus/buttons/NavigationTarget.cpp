/*
 * Builds a relative navigation target from two application properties, read anew on each call, so
 * the result depends on the movie shown at that moment.
 */
#include "vellin/containers/menus/buttons/NavigationTarget.h"

#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

std::string pathBesideShownMovie(const std::string& name) {
  const auto current = AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH).asText();
  // For the path "a/b/c.swf" the last slash is at 3, so the folder is "a/b" and the name "d" leads
  // into "a/b/d/".
  const auto slash = current.rfind('/');
  const auto folder = slash == std::string::npos ? std::string() : current.substr(0, slash);
  return folder + "/" + name + "/" +
         AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText();
}

}  // namespace vellin
