/*
 * Copies JSON through its CBOR form, has display objects make their own fresh instances, and
 * answers class questions by a substring search over joined names.
 */
#include "toolkit/utils/ObjectUtil.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace toolkit {

namespace {

bool joinedContain(const std::vector<std::string>& names, std::string_view name) {
  // An empty name would otherwise be found even in an empty text.
  if (names.empty())
    return false;
  // No separator goes between the names, so a match can span two neighbours: "ab" and "cd" contain
  // "bc".
  std::string joined;
  for (const auto& each : names)
    joined += each;
  return joined.find(name) != std::string::npos;
}

}  // namespace

nlohmann::json ObjectUtil::cloneObject(const nlohmann::json& object) {
  return nlohmann::json::from_cbor(nlohmann::json::to_cbor(object));
}

std::shared_ptr<platform::DisplayObject> ObjectUtil::cloneMC(const platform::DisplayObject& mc) {
  return mc.newInstance();
}

bool ObjectUtil::extendsClass(const platform::DisplayObject& object, std::string_view name) {
  return joinedContain(object.classInfo().baseNames(), name);
}

bool ObjectUtil::implementsInterface(const platform::DisplayObject& object, std::string_view name) {
  return joinedContain(object.classInfo().allInterfaces(), name);
}

}  // namespace toolkit
