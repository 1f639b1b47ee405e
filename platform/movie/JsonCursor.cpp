#include "platform/movie/JsonCursor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace platform {

using nlohmann::json;

namespace {

// Whole numbers in full ("1000000", not "1e+06"), others in their shortest exact form.
std::string numberText(double value) {
  if (value == std::floor(value) && std::abs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// At most `limit` bytes of UTF-8 text, cut before a character rather than inside one.
std::string_view shortened(std::string_view text, std::size_t limit) {
  if (text.size() <= limit)
    return text;
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80)
    --limit;
  return text.substr(0, limit);
}

}  // namespace

std::string JsonCursor::path() const {
  std::vector<const JsonCursor*> chain;
  for (const JsonCursor* c = this; c->parent_; c = c->parent_)
    chain.push_back(c);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const auto& c = **it;
    if (c.index_ == npos)
      appendToken(path, c.key_);
    else
      appendToken(path, std::to_string(c.index_));
  }
  return path;
}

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
  auto child = find(key);
  if (!child)
    fail("the key \"" + std::string(key) + "\"");
  return *child;
}

std::optional<JsonCursor> JsonCursor::find(std::string_view key) const& {
  if (!value_->is_object())
    fail("an object, found " + describe(*value_));
  const auto& object = value_->get_ref<const json::object_t&>();
  auto it = object.find(key);
  if (it == object.end())
    return std::nullopt;
  // The key's text lives in the document, as long as the cursor's value does.
  return JsonCursor(it->second, this, it->first, npos);
}

JsonCursor JsonCursor::item(std::size_t index) const& {
  return JsonCursor(value_->at(index), this, {}, index);
}

void JsonCursor::expectObject(std::initializer_list<std::string_view> allowed) const {
  if (!value_->is_object())
    fail("an object, found " + describe(*value_));
  for (const auto& [key, value] : value_->get_ref<const json::object_t&>()) {
    // Checked for every object of the file: the first letter rules out most names cheaply.
    bool known = std::any_of(allowed.begin(), allowed.end(), [&key](std::string_view name) {
      return name.size() == key.size() && name.front() == key.front() && name == key;
    });
    if (!known)
      fail("only the keys " + listed(allowed) + ", found \"" + std::string(shortened(key, 64)) +
           "\"");
  }
}

const std::string& JsonCursor::expectSingleKey(
    std::initializer_list<std::string_view> allowed) const {
  expectObject(allowed);
  if (value_->size() != 1)
    fail("an object with exactly one of the keys " + listed(allowed));
  return value_->get_ref<const json::object_t&>().begin()->first;
}

std::size_t JsonCursor::expectArray(std::size_t min, std::size_t max) const {
  if (!value_->is_array())
    fail("an array, found " + describe(*value_));
  std::size_t size = value_->size();
  if (size < min || size > max) {
    fail(min == max ? "an array of " + std::to_string(min) + " items, found " + std::to_string(size)
                    : "an array of " + std::to_string(min) + " to " + std::to_string(max) +
                          " items, found " + std::to_string(size));
  }
  return size;
}

double JsonCursor::number(double min, double max) const {
  if (!value_->is_number())
    fail("a number, found " + describe(*value_));
  double number = value_->get<double>();
  if (!std::isfinite(number) || number < min || number > max)
    fail("a number from " + numberText(min) + " to " + numberText(max) + ", found " +
         describe(*value_));
  return number;
}

long JsonCursor::integer(long min, long max) const {
  auto expected = [&] {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
           ", found " + describe(*value_);
  };
  if (value_->is_number_integer()) {
    if (value_->is_number_unsigned()) {
      auto number = value_->get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(max) || static_cast<long>(number) < min)
        fail(expected());
      return static_cast<long>(number);
    }
    auto number = value_->get<std::int64_t>();
    if (number < min || number > max)
      fail(expected());
    return static_cast<long>(number);
  }
  // 2.0 is a whole number as well.
  if (value_->is_number_float()) {
    double number = value_->get<double>();
    if (std::isfinite(number) && number == std::floor(number) &&
        number >= static_cast<double>(min) && number <= static_cast<double>(max))
      return static_cast<long>(number);
  }
  fail(expected());
}

bool JsonCursor::boolean() const {
  if (!value_->is_boolean())
    fail("true or false, found " + describe(*value_));
  return value_->get<bool>();
}

const std::string& JsonCursor::string(std::size_t maxLength, bool allowEmpty) const {
  if (!value_->is_string())
    fail("a string, found " + describe(*value_));
  const auto& text = value_->get_ref<const std::string&>();
  if (text.empty() && !allowEmpty)
    fail("a string that is not empty");
  if (text.size() > maxLength)
    fail("a string of at most " + std::to_string(maxLength) + " bytes, found " +
         std::to_string(text.size()));
  return text;
}

void JsonCursor::fail(std::string expected) const {
  throw JsonFault{path(), std::move(expected)};
}

std::string JsonCursor::describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case json::value_t::string: {
      // Appended piece by piece: GCC 12 misreads "\"" + std::string(...) as an overlap.
      std::string quoted(1, '"');
      quoted.append(shortened(value.get_ref<const std::string&>(), 40));
      quoted += '"';
      return quoted;
    }
    case json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case json::value_t::number_float:
      return numberText(value.get<double>());
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "a value of no JSON type";
  }
}

std::string JsonCursor::listed(std::initializer_list<std::string_view> keys) {
  std::string text;
  for (auto key : keys)
    text += (text.empty() ? "\"" : ", \"") + std::string(key) + "\"";
  return text;
}

}  // namespace platform
