#include "platform/movie/JsonTree.h"

#include <algorithm>
#include <cassert>

namespace platform {

using nlohmann::json;

// Builds the tree from the parser's events. The members of the containers still open wait on
// one stack; when a container closes, its members move to the tree together, so every
// container's members end up side by side.
class JsonTree::Builder : public nlohmann::json_sax<json> {
 public:
  explicit Builder(JsonTree& tree, std::size_t bytes) : tree_(tree) {
    // Strings and keys, decoded, are never longer than the file that holds them.
    tree_.text_.reserve(bytes);
  }

  const std::string& error() const { return error_; }
  // Marks the objects that repeat a key, once every key is in place.
  void finish() {
    for (auto& node : tree_.nodes_) {
      if (node.kind == Kind::Object)
        node.repeatedKey = firstRepeatedKey(node);
    }
  }

  bool null() override { return add(Node{}); }
  bool boolean(bool value) override {
    Node node;
    node.kind = Kind::Boolean;
    node.boolean = value;
    return add(node);
  }
  bool number_integer(number_integer_t value) override {
    Node node;
    node.kind = Kind::Integer;
    node.integer = value;
    return add(node);
  }
  bool number_unsigned(number_unsigned_t value) override {
    Node node;
    node.kind = Kind::Unsigned;
    node.unsignedInteger = value;
    return add(node);
  }
  bool number_float(number_float_t value, const string_t&) override {
    Node node;
    node.kind = Kind::Float;
    node.number = value;
    return add(node);
  }
  bool string(string_t& value) override {
    Node node;
    node.kind = Kind::String;
    node.first = static_cast<std::uint32_t>(tree_.text_.size());
    node.count = static_cast<std::uint32_t>(value.size());
    tree_.text_ += value;
    return add(node);
  }
  bool binary(binary_t&) override { return add(Node{}); }

  bool start_object(std::size_t) override { return open(Kind::Object); }
  bool key(string_t& key) override {
    key_ = {static_cast<std::uint32_t>(tree_.text_.size()), static_cast<std::uint32_t>(key.size()),
            0};
    tree_.text_ += key;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Kind::Array); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    error_ = error.what();
    return false;
  }

 private:
  bool add(const Node& node) {
    auto index = static_cast<std::uint32_t>(tree_.nodes_.size());
    tree_.nodes_.push_back(node);
    if (!open_.empty())
      pending_.push_back({key_.keyAt, key_.keyLength, index});
    key_ = {};
    return true;
  }

  bool open(Kind kind) {
    Node node;
    node.kind = kind;
    add(node);
    open_.push_back({static_cast<std::uint32_t>(tree_.nodes_.size() - 1), pending_.size()});
    return true;
  }

  bool close() {
    auto [index, start] = open_.back();
    open_.pop_back();
    auto& node = tree_.nodes_[index];
    node.first = static_cast<std::uint32_t>(tree_.members_.size());
    node.count = static_cast<std::uint32_t>(pending_.size() - start);
    tree_.members_.insert(tree_.members_.end(),
                          pending_.begin() + static_cast<std::ptrdiff_t>(start), pending_.end());
    pending_.resize(start);
    return true;
  }

  std::uint32_t firstRepeatedKey(const Node& object) const {
    auto keyOf = [&](std::uint32_t i) { return tree_.key(tree_.member(object, i)); };
    if (object.count <= 16) {
      for (std::uint32_t i = 1; i < object.count; ++i) {
        for (std::uint32_t j = 0; j < i; ++j) {
          if (keyOf(i) == keyOf(j))
            return i + 1;
        }
      }
      return 0;
    }
    std::vector<std::pair<std::string_view, std::uint32_t>> keys;
    keys.reserve(object.count);
    for (std::uint32_t i = 0; i < object.count; ++i)
      keys.emplace_back(keyOf(i), i);
    std::sort(keys.begin(), keys.end());
    std::uint32_t repeated = 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (keys[i].first == keys[i - 1].first && (!repeated || keys[i].second + 1 < repeated))
        repeated = keys[i].second + 1;
    }
    return repeated;
  }

  JsonTree& tree_;
  std::vector<std::pair<std::uint32_t, std::size_t>> open_;  // node, first pending member
  std::vector<Member> pending_;
  Member key_{};
  std::string error_;
};

std::variant<JsonTree, std::string> JsonTree::parse(std::span<const std::uint8_t> bytes) {
  JsonTree tree;
  Builder builder(tree, bytes.size());
  if (!json::sax_parse(bytes.begin(), bytes.end(), &builder))
    return builder.error();
  builder.finish();
  return tree;
}

bool JsonTree::equal(const Node& a, const Node& b) const {
  if (a.kind != b.kind)
    return false;
  switch (a.kind) {
    case Kind::Null:
      return true;
    case Kind::Boolean:
      return a.boolean == b.boolean;
    case Kind::Integer:
      return a.integer == b.integer;
    case Kind::Unsigned:
      return a.unsignedInteger == b.unsignedInteger;
    case Kind::Float:
      return a.number == b.number;
    case Kind::String:
      return text(a) == text(b);
    case Kind::Array:
    case Kind::Object:
      break;
  }
  if (a.count != b.count)
    return false;
  for (std::uint32_t i = 0; i < a.count; ++i) {
    const auto& x = member(a, i);
    const auto& y = member(b, i);
    if (key(x) != key(y) || !equal(node(x.value), node(y.value)))
      return false;
  }
  return true;
}

json JsonTree::scalarJson(const Node& value) const {
  switch (value.kind) {
    case Kind::Boolean:
      return value.boolean;
    case Kind::Integer:
      return value.integer;
    case Kind::Unsigned:
      return value.unsignedInteger;
    case Kind::Float:
      return value.number;
    case Kind::String:
      return std::string(text(value));
    case Kind::Null:
    case Kind::Array:
    case Kind::Object:
      break;
  }
  assert(value.kind == Kind::Null && "arrays and objects are converted member by member");
  return nullptr;
}

}  // namespace platform
