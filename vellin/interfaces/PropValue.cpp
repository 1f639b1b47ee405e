/*
 * Builds the values of a props sheet that need more than one step and reads them back. Each
 * accessor works on the one stored variant, so asking for a type that is not held throws, except
 * where a method tests the type first.
 */
#include "vellin/interfaces/PropValue.h"

#include <type_traits>

namespace vellin {

PropValue::PropValue(std::vector<std::string> texts) {
  List list;
  list.reserve(texts.size());
  for (auto& text : texts)
    list.emplace_back(std::move(text));
  value_ = std::move(list);
}

double PropValue::asNumber() const {
  // A stored 3 reads as 3.0; anything but an integer or a double throws.
  if (isInt())
    return static_cast<double>(asInt());
  return std::get<double>(value_);
}

std::vector<std::string> PropValue::asTexts() const {
  std::vector<std::string> texts;
  for (const auto& entry : asList())
    texts.push_back(entry.isText() ? entry.asText() : "");
  return texts;
}

std::shared_ptr<platform::DisplayObject> PropValue::asObject() const {
  if (!isObject())
    return nullptr;
  return std::get<ObjectRef>(value_).lock();
}

bool PropValue::operator==(const PropValue& other) const {
  // With equal indexes the std::get below cannot throw; an integer 1 and a double 1.0 differ here.
  if (value_.index() != other.value_.index())
    return false;
  return std::visit(
      [&other](const auto& mine) -> bool {
        using T = std::decay_t<decltype(mine)>;
        const auto& theirs = std::get<T>(other.value_);
        // Weak pointers have no ==, so ownership is compared, which still works once the object is
        // gone.
        if constexpr (std::is_same_v<T, ObjectRef>) {
          return !mine.owner_before(theirs) && !theirs.owner_before(mine);
        } else {
          return mine == theirs;
        }
      },
      value_);
}

}  // namespace vellin
