/*
 * Checks and reads values of a parsed JSON tree. Lookups wrap a node in a child cursor that points
 * back to its parent, and the checks compare the node's kind, size or value with what the caller
 * allows. Each failed check ends in fail(), which walks the parent pointers to spell out the path
 * and throws. The helpers for shortening, quoting and listing serve only the wording of those
 * messages.
 */
#include "platform/movie/JsonCursor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Whole numbers in full ("1000000", not "1e+06"), others in their shortest exact form.
std::string numberText(double value) {
  // Below 1e15 a whole double converts to long long exactly. Infinity equals its own floor but
  // fails the magnitude test, so it never reaches the cast.
  if (value == std::floor(value) && std::abs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// At most `limit` bytes of UTF-8 text, cut before a character rather than inside one.
std::string_view shortened(std::string_view text, std::size_t limit) {
  if (text.size() <= limit)
    return text;
  // Bytes of the form 10xxxxxx continue a character. For "aé" (61 C3 A9) and limit 2, the byte at
  // 2 is a continuation, so the limit drops to 1 and "a" is left. The early return guarantees that
  // text[limit] exists.
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80)
    --limit;
  return text.substr(0, limit);
}

}  // namespace

std::string JsonCursor::path() const {
  std::vector<const JsonCursor*> chain;
  // Collects cursors from this one upwards and stops at the root, which adds no token; the loop
  // below reverses them. Every parent cursor must still be alive here.
  for (const JsonCursor* c = this; c->parent_; c = c->parent_)
    chain.push_back(c);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const auto& c = **it;
    // The index tells the two kinds of child apart, not the key, since an object's key may be
    // empty.
    if (c.index_ == npos)
      appendToken(path, c.key_);
    else
      appendToken(path, std::to_string(c.index_));
  }
  return path;
}

// Escapes in a single pass, so the '~' of an escape just written is not escaped again: "a/b~c" is
// appended as "/a~1b~0c".
void JsonCursor::appendToken(std::string& path, std::string_view token) {
  path += '/';
  for (char ch : token) {
    if (ch == '~')
      path += "~0";
    else if (ch == '/')
      path += "~1";
    else
      path += ch;
  }
}

std::string JsonCursor::pointer(std::initializer_list<std::string_view> tokens) {
  std::string path;
  for (auto token : tokens)
    appendToken(path, token);
  return path;
}

JsonCursor JsonCursor::operator[](std::string_view key) const& {
  // A value that is no object fails inside find() with its own message. For an absent key the
  // fault carries this object's path, since there is no child to point to.
  auto child = find(key);
  if (!child)
    fail("the key \"" + std::string(key) + "\"");
  return *child;
}

void JsonCursor::expectObject() const {
  if (kind() != Kind::Object)
    fail("an object, found " + describe());
  // The mark is one-based, with 0 for no repeat. In {"a":1,"b":2,"a":3} it is 3, so member 2 is
  // named.
  if (node_->repeatedKey) {
    auto repeated = tree_->key(tree_->member(*node_, node_->repeatedKey - 1));
    fail("an object that gives each key once, found \"" + std::string(shortened(repeated, 64)) +
         "\" again");
  }
}

std::optional<JsonCursor> JsonCursor::find(std::string_view key) const& {
  expectObject();
  for (std::size_t i = 0; i < size(); ++i) {
    // Looked up for every key of every object: the first letter rules out most names cheaply.
    auto name = tree_->key(tree_->member(*node_, i));
    // The size and emptiness tests come first because front() needs at least one character.
    if (name.size() == key.size() && !key.empty() && name.front() == key.front() && name == key)
      return member(i);
  }
  return std::nullopt;
}

// Checks neither kind nor range: call expectArray() first and keep the index below size(). The
// child records its index, which becomes its token in a path.
JsonCursor JsonCursor::item(std::size_t index) const& {
  return JsonCursor(*this, tree_->node(tree_->member(*node_, index).value), {}, index);
}

JsonCursor JsonCursor::member(std::size_t index) const& {
  const auto& member = tree_->member(*node_, index);
  // npos marks the child as named by its key, so path() writes the key instead of a number.
  return JsonCursor(*this, tree_->node(member.value), tree_->key(member), npos);
}

void JsonCursor::expectObject(std::initializer_list<std::string_view> allowed) const {
  expectObject();
  for (std::size_t i = 0; i < size(); ++i) {
    auto key = tree_->key(tree_->member(*node_, i));
    bool known = std::any_of(allowed.begin(), allowed.end(), [key](std::string_view name) {
      return name.size() == key.size() && name.front() == key.front() && name == key;
    });
    if (!known)
      fail("only the keys " + listed(allowed) + ", found \"" + std::string(shortened(key, 64)) +
           "\"");
  }
}

std::string_view JsonCursor::expectSingleKey(
    std::initializer_list<std::string_view> allowed) const {
  // Unknown keys are reported before the count: with only "a" allowed, {"a":1,"x":2} fails over
  // "x", while {} passes this check and fails the next. Member 0 therefore exists below.
  expectObject(allowed);
  if (size() != 1)
    fail("an object with exactly one of the keys " + listed(allowed));
  return tree_->key(tree_->member(*node_, 0));
}

std::size_t JsonCursor::expectArray(std::size_t min, std::size_t max) const {
  if (kind() != Kind::Array)
    fail("an array, found " + describe());
  std::size_t size = this->size();
  if (size < min || size > max) {
    fail(min == max ? "an array of " + std::to_string(min) + " items, found " + std::to_string(size)
                    : "an array of " + std::to_string(min) + " to " + std::to_string(max) +
                          " items, found " + std::to_string(size));
  }
  return size;
}

// Compares as doubles whatever way the number was stored, so both 1 and 1.0 match 1. A value of
// another kind gives false instead of a fault.
bool JsonCursor::isNumber(double value) const {
  switch (kind()) {
    case Kind::Integer:
      return static_cast<double>(node_->integer) == value;
    case Kind::Unsigned:
      return static_cast<double>(node_->unsignedInteger) == value;
    case Kind::Float:
      return node_->number == value;
    default:
      return false;
  }
}

double JsonCursor::number(double min, double max) const {
  double number = 0;
  switch (kind()) {
    case Kind::Integer:
      number = static_cast<double>(node_->integer);
      break;
    case Kind::Unsigned:
      number = static_cast<double>(node_->unsignedInteger);
      break;
    case Kind::Float:
      number = node_->number;
      break;
    default:
      fail("a number, found " + describe());
  }
  // NaN compares false with both bounds, so the finiteness test is what refuses it.
  if (!std::isfinite(number) || number < min || number > max)
    fail("a number from " + numberText(min) + " to " + numberText(max) + ", found " + describe());
  return number;
}

long JsonCursor::integer(long min, long max) const {
  // A lambda, so that the message is put together only when a check fails.
  auto expected = [&] {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
           ", found " + describe();
  };
  switch (kind()) {
    case Kind::Unsigned:
      // The upper bound is tested on the unsigned value, before the cast to long: with a max of
      // 10, 18446744073709551615 is refused here instead of turning negative.
      if (node_->unsignedInteger > static_cast<std::uint64_t>(max) ||
          static_cast<long>(node_->unsignedInteger) < min)
        fail(expected());
      return static_cast<long>(node_->unsignedInteger);
    case Kind::Integer:
      if (node_->integer < min || node_->integer > max)
        fail(expected());
      return static_cast<long>(node_->integer);
    case Kind::Float: {
      // 2.0 is a whole number as well.
      double number = node_->number;
      // 2.5 differs from its floor, so it leaves the switch and fails with the same message as a
      // value that is no number.
      if (std::isfinite(number) && number == std::floor(number) &&
          number >= static_cast<double>(min) && number <= static_cast<double>(max))
        return static_cast<long>(number);
      break;
    }
    default:
      break;
  }
  fail(expected());
}

bool JsonCursor::boolean() const {
  if (kind() != Kind::Boolean)
    fail("true or false, found " + describe());
  return node_->boolean;
}

std::string_view JsonCursor::string(std::size_t maxLength, bool allowEmpty) const {
  if (kind() != Kind::String)
    fail("a string, found " + describe());
  // The view points into the tree's text buffer, so it must not outlive the tree. Lengths count
  // UTF-8 bytes: "é" counts as two.
  auto text = tree_->text(*node_);
  if (text.empty() && !allowEmpty)
    fail("a string that is not empty");
  if (text.size() > maxLength)
    fail("a string of at most " + std::to_string(maxLength) + " bytes, found " +
         std::to_string(text.size()));
  return text;
}

void JsonCursor::fail(std::string expected) const {
  // Only here is the path built, so checks that pass pay nothing for it.
  throw JsonFault{path(), std::move(expected)};
}

std::string JsonCursor::describe() const {
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Boolean:
      return node_->boolean ? "true" : "false";
    case Kind::String: {
      // Appended piece by piece: GCC 12 misreads "\"" + std::string(...) as an overlap.
      std::string quoted(1, '"');
      // Quotes at most 40 bytes, to keep a long string from swamping the message.
      quoted.append(shortened(tree_->text(*node_), 40));
      quoted += '"';
      return quoted;
    }
    case Kind::Integer:
      return std::to_string(node_->integer);
    case Kind::Unsigned:
      return std::to_string(node_->unsignedInteger);
    case Kind::Float:
      return numberText(node_->number);
    case Kind::Array:
      return "an array";
    case Kind::Object:
      return "an object";
  }
  // The switch returns for every Kind, so only a value outside the enum gets here.
  return "a value of no JSON type";
}

std::string JsonCursor::listed(std::initializer_list<std::string_view> keys) {
  std::string text;
  // Empty text marks the first key, which gets no comma: a and b become "a", "b", quotes included.
  for (auto key : keys)
    text += (text.empty() ? "\"" : ", \"") + std::string(key) + "\"";
  return text;
}

}  // namespace platform
