#include "platform/movie/JsonTree.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include <simdjson.h>

namespace platform {

using nlohmann::json;

// Builds the tree from a parser's values in document order. The members of the containers still
// open wait on one stack; when a container closes, its members move to the tree together, so
// every container's members end up side by side.
class JsonTree::Builder {
 public:
  explicit Builder(JsonTree& tree, std::size_t bytes) : tree_(tree) {
    // Strings and keys, decoded, are never longer than the file that holds them.
    tree_.text_.reserve(bytes);
  }

  // Marks the objects that repeat a key, once every key is in place.
  void finish() {
    for (auto& node : tree_.nodes_) {
      if (node.kind == Kind::Object)
        node.repeatedKey = firstRepeatedKey(node);
    }
  }

  void null() { add(Node{}); }
  void boolean(bool value) {
    Node node;
    node.kind = Kind::Boolean;
    node.boolean = value;
    add(node);
  }
  void integer(std::int64_t value) {
    Node node;
    node.kind = Kind::Integer;
    node.integer = value;
    add(node);
  }
  void unsignedInteger(std::uint64_t value) {
    Node node;
    node.kind = Kind::Unsigned;
    node.unsignedInteger = value;
    add(node);
  }
  void number(double value) {
    Node node;
    node.kind = Kind::Float;
    node.number = value;
    add(node);
  }
  void string(std::string_view value) {
    Node node;
    node.kind = Kind::String;
    node.first = static_cast<std::uint32_t>(tree_.text_.size());
    node.count = static_cast<std::uint32_t>(value.size());
    tree_.text_ += value;
    add(node);
  }
  void key(std::string_view key) {
    key_ = {static_cast<std::uint32_t>(tree_.text_.size()), static_cast<std::uint32_t>(key.size()),
            0};
    tree_.text_ += key;
  }

  void open(Kind kind) {
    Node node;
    node.kind = kind;
    add(node);
    open_.push_back({static_cast<std::uint32_t>(tree_.nodes_.size() - 1), pending_.size()});
  }

  void close() {
    auto [index, start] = open_.back();
    open_.pop_back();
    auto& node = tree_.nodes_[index];
    node.first = static_cast<std::uint32_t>(tree_.members_.size());
    node.count = static_cast<std::uint32_t>(pending_.size() - start);
    tree_.members_.insert(tree_.members_.end(),
                          pending_.begin() + static_cast<std::ptrdiff_t>(start), pending_.end());
    pending_.resize(start);
  }

 private:
  void add(const Node& node) {
    auto index = static_cast<std::uint32_t>(tree_.nodes_.size());
    tree_.nodes_.push_back(node);
    if (!open_.empty())
      pending_.push_back({key_.keyAt, key_.keyLength, index});
    key_ = {};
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
};

namespace {

// Feeds a builder from nlohmann's parser, which reads byte by byte and says where a document
// goes wrong.
class SaxFeed : public nlohmann::json_sax<json> {
 public:
  explicit SaxFeed(JsonTree::Builder& builder) : builder_(builder) {}

  const std::string& error() const { return error_; }

  bool null() override {
    builder_.null();
    return true;
  }
  bool boolean(bool value) override {
    builder_.boolean(value);
    return true;
  }
  bool number_integer(number_integer_t value) override {
    builder_.integer(value);
    return true;
  }
  bool number_unsigned(number_unsigned_t value) override {
    builder_.unsignedInteger(value);
    return true;
  }
  bool number_float(number_float_t value, const string_t&) override {
    builder_.number(value);
    return true;
  }
  bool string(string_t& value) override {
    builder_.string(value);
    return true;
  }
  bool binary(binary_t&) override {
    builder_.null();
    return true;
  }
  bool start_object(std::size_t) override {
    builder_.open(JsonTree::Kind::Object);
    return true;
  }
  bool key(string_t& key) override {
    builder_.key(key);
    return true;
  }
  bool end_object() override {
    builder_.close();
    return true;
  }
  bool start_array(std::size_t) override {
    builder_.open(JsonTree::Kind::Array);
    return true;
  }
  bool end_array() override {
    builder_.close();
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    error_ = error.what();
    return false;
  }

 private:
  JsonTree::Builder& builder_;
  std::string error_;
};

// Feeds a builder from a document simdjson has parsed, with numbers sorted as nlohmann sorts
// them: whole numbers of no sign are unsigned (and so is "-0", the same number as 0).
void feed(JsonTree::Builder& builder, simdjson::dom::element value) {
  using simdjson::dom::element_type;
  switch (value.type()) {
    case element_type::ARRAY:
      builder.open(JsonTree::Kind::Array);
      for (auto item : simdjson::dom::array(value))
        feed(builder, item);
      builder.close();
      return;
    case element_type::OBJECT:
      builder.open(JsonTree::Kind::Object);
      for (auto member : simdjson::dom::object(value)) {
        builder.key(member.key);
        feed(builder, member.value);
      }
      builder.close();
      return;
    case element_type::INT64:
      if (auto number = std::int64_t(value); number >= 0)
        builder.unsignedInteger(static_cast<std::uint64_t>(number));
      else
        builder.integer(number);
      return;
    case element_type::UINT64:
      builder.unsignedInteger(std::uint64_t(value));
      return;
    case element_type::DOUBLE:
      builder.number(double(value));
      return;
    case element_type::STRING:
      builder.string(std::string_view(value));
      return;
    case element_type::BOOL:
      builder.boolean(bool(value));
      return;
    case element_type::NULL_VALUE:
      builder.null();
      return;
  }
}

// The tree of a document simdjson accepts, or none. A parser keeps its buffers, sized for the
// largest document it has read, so one parser reads every movie and spares allocating and
// touching megabytes each time; a document beyond a few megabytes gets a parser of its own, so
// that one large file does not stay in memory.
std::optional<JsonTree> parseQuickly(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kKeptParserBytes = 4 << 20;
  thread_local simdjson::dom::parser kept;
  std::optional<simdjson::dom::parser> own;
  auto& parser = bytes.size() <= kKeptParserBytes ? kept : own.emplace();
  simdjson::dom::element document;
  if (parser.parse(bytes.data(), bytes.size()).get(document))
    return std::nullopt;
  std::optional<JsonTree> tree(std::in_place);
  JsonTree::Builder builder(*tree, bytes.size());
  feed(builder, document);
  builder.finish();
  return tree;
}

}  // namespace

std::variant<JsonTree, std::string> JsonTree::parse(std::span<const std::uint8_t> bytes) {
  // simdjson reads a well-formed document many times faster; whatever it refuses goes to
  // nlohmann's parser, which accepts what it may (numbers beyond 64 bits, a byte-order mark)
  // and otherwise says where the document goes wrong.
  // An empty file has no data for simdjson to read at all; nlohmann's parser says so.
  if (auto tree = bytes.empty() ? std::nullopt : parseQuickly(bytes))
    return std::move(*tree);
  JsonTree tree;
  Builder builder(tree, bytes.size());
  SaxFeed sax(builder);
  if (!json::sax_parse(bytes.begin(), bytes.end(), &sax))
    return sax.error();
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
