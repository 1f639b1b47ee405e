/*
 * Answers questions about a class by walking the chain of base pointers from the class up to the
 * root, whose base is null. The chain is not owned, so each base must outlive the classes that
 * point to it.
 */
#include "platform/base/ClassInfo.h"

#include <algorithm>

namespace platform {

ClassInfo::ClassInfo(std::string fullName, const ClassInfo* base,
                     std::vector<std::string> interfaces, bool isAbstract)
    : fullName_(std::move(fullName)),
      base_(base),
      interfaces_(std::move(interfaces)),
      isAbstract_(isAbstract) {}

std::string_view ClassInfo::shortName() const {
  std::string_view name = fullName_;
  // "platform.Bitmap" gives "Bitmap", and a name without a dot is returned whole. The view points
  // into the stored name and is valid only while that lives.
  auto dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

std::vector<std::string> ClassInfo::baseNames() const {
  std::vector<std::string> names;
  for (const ClassInfo* c = base_; c; c = c->base_)
    names.push_back(c->fullName_);
  return names;
}

std::vector<std::string> ClassInfo::allInterfaces() const {
  std::vector<std::string> names;
  for (const ClassInfo* c = this; c; c = c->base_) {
    for (const auto& name : c->interfaces_) {
      // An interface named again further up the chain keeps its first, nearest place.
      if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    }
  }
  return names;
}

bool ClassInfo::implements(std::string_view interfaceName) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    if (std::find(c->interfaces_.begin(), c->interfaces_.end(), interfaceName) !=
        c->interfaces_.end()) {
      return true;
    }
  }
  return false;
}

bool ClassInfo::isOrDerivesFrom(std::string_view fullName) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    if (c->fullName_ == fullName)
      return true;
  }
  return false;
}

std::string ClassInfo::description() const {
  return "[object " + std::string(shortName()) + "]";
}

}  // namespace platform
