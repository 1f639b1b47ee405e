#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/movie/JsonTree.h"

namespace platform {

// Thrown by JsonCursor at the first value that is not what the reader expects there.
struct JsonFault {
  std::string path;
  std::string expected;
};

// A value of a JSON document and where it stands in it. The reader walks the document with
// these; each check either returns the value in the type asked for or throws a JsonFault whose
// JSON pointer and expectation name the value. The path is only spelled out for a fault, so a
// child keeps a pointer to its parent: take children of named cursors, never of temporaries.
class JsonCursor {
 public:
  using Kind = JsonTree::Kind;

  explicit JsonCursor(const JsonTree& tree) : tree_(&tree), node_(&tree.root()) {}

  const JsonTree& tree() const { return *tree_; }
  const JsonTree::Node& node() const { return *node_; }
  Kind kind() const { return node_->kind; }
  // The JSON pointer of the value ("" for the document, "/symbols/Main" below it).
  std::string path() const;

  // The value under a key that must be there.
  JsonCursor operator[](std::string_view key) const&;
  JsonCursor operator[](std::string_view key) const&& = delete;
  // The value under a key, or none when the key is absent.
  std::optional<JsonCursor> find(std::string_view key) const&;
  std::optional<JsonCursor> find(std::string_view key) const&& = delete;
  // An array's item.
  JsonCursor item(std::size_t index) const&;
  JsonCursor item(std::size_t index) const&& = delete;
  // An object's member, in the file's order, and its key.
  JsonCursor member(std::size_t index) const&;
  JsonCursor member(std::size_t index) const&& = delete;
  std::string_view key() const { return key_; }
  // The members of an object or the items of an array.
  std::size_t size() const { return node_->count; }

  // An object that gives each of its keys once.
  void expectObject() const;
  // Such an object whose keys are all among `allowed`.
  void expectObject(std::initializer_list<std::string_view> allowed) const;
  // An object with exactly one key, which is among `allowed`; returns that key.
  std::string_view expectSingleKey(std::initializer_list<std::string_view> allowed) const;
  // An array of `min` to `max` items; returns its size.
  std::size_t expectArray(std::size_t min, std::size_t max) const;
  // A finite number in [min, max].
  double number(double min, double max) const;
  // A whole number in [min, max].
  long integer(long min, long max) const;
  bool isNumber(double value) const;
  bool boolean() const;
  // A string of at most `maxLength` bytes; empty only when `allowEmpty`.
  std::string_view string(std::size_t maxLength, bool allowEmpty = false) const;
  bool isString(std::string_view text) const {
    return kind() == Kind::String && tree_->text(*node_) == text;
  }
  // One of the given words, as the value paired with it.
  template <class T>
  T word(std::initializer_list<std::pair<std::string_view, T>> words) const {
    auto text = string(64);
    for (const auto& [name, value] : words) {
      if (name == text)
        return value;
    }
    fail("one of " + listed(words) + ", found " + describe());
  }

  [[noreturn]] void fail(std::string expected) const;

  // "a string", "12.5", "\"abc\"": how the value reads in a message.
  std::string describe() const;
  // The JSON pointer made of these reference tokens, each escaped.
  static std::string pointer(std::initializer_list<std::string_view> tokens);

 private:
  JsonCursor(const JsonCursor& parent, const JsonTree::Node& node, std::string_view key,
             std::size_t index)
      : tree_(parent.tree_), node_(&node), parent_(&parent), key_(key), index_(index) {}

  template <class T>
  static std::string listed(std::initializer_list<std::pair<std::string_view, T>> words) {
    std::string text;
    for (const auto& word : words)
      text += (text.empty() ? "\"" : ", \"") + std::string(word.first) + "\"";
    return text;
  }
  static std::string listed(std::initializer_list<std::string_view> keys);
  static void appendToken(std::string& path, std::string_view token);

  const JsonTree* tree_;
  const JsonTree::Node* node_;
  const JsonCursor* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = npos;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

}  // namespace platform
