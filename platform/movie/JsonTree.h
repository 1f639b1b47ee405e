#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// A JSON document held compactly: every value is a node of one array, every string and key a
// stretch of one text buffer, and the members of an object or the items of an array lie side by
// side. Movies of a megabyte are read without a heap allocation per value, and an object that
// repeats a key is marked, so the reader can say where.
class JsonTree {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  struct Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    // For an object: 1 + the index of the first member whose key an earlier member has.
    std::uint32_t repeatedKey = 0;
    union {
      std::int64_t integer = 0;
      std::uint64_t unsignedInteger;
      double number;
    };
    // A string's text, or a container's members: where they start and how many there are.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  // An object's member: its key's stretch of the text, and its value (an array's items have
  // empty keys). Offsets rather than views, so a tree can move.
  struct Member {
    std::uint32_t keyAt;
    std::uint32_t keyLength;
    std::uint32_t value;
  };

  // The document in `bytes`, or the parser's message for the first syntax error.
  static std::variant<JsonTree, std::string> parse(std::span<const std::uint8_t> bytes);

  const Node& root() const { return nodes_.front(); }
  std::string_view text(const Node& string) const {
    return std::string_view(text_).substr(string.first, string.count);
  }
  const Member& member(const Node& container, std::size_t index) const {
    return members_[container.first + index];
  }
  std::string_view key(const Member& member) const {
    return std::string_view(text_).substr(member.keyAt, member.keyLength);
  }
  const Node& node(std::uint32_t index) const { return nodes_[index]; }

  // Whether two values are the same: same kinds and values, members in the same order.
  bool equal(const Node& a, const Node& b) const;
  // A value that is no array or object, as a nlohmann value: props are handed on as such.
  nlohmann::json scalarJson(const Node& value) const;

  class Builder;

 private:
  std::vector<Node> nodes_;
  std::vector<Member> members_;
  std::string text_;
};

}  // namespace platform
