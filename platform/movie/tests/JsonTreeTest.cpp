/*
 * Checks `JsonTree` against nlohmann's own reading of the same documents. `asJson` and
 * `asNlohmann` bring the two results into one common shape, and `typed` turns that into text that
 * also tells number kinds apart, so a plain string comparison covers order, kind and value. The
 * other tests cover repeated keys, the messages for malformed text, and empty input.
 */
#include "platform/movie/JsonTree.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using nlohmann::json;

std::variant<JsonTree, std::string> parseText(const std::string& document) {
  return JsonTree::parse(
      std::span(reinterpret_cast<const std::uint8_t*>(document.data()), document.size()));
}

// The tree's value as nlohmann holds it; objects keep their members in the file's order.
json asJson(const JsonTree& tree, const JsonTree::Node& node) {
  if (node.kind == JsonTree::Kind::Array || node.kind == JsonTree::Kind::Object) {
    // An object becomes a list of key and value pairs under the key "object": {"a": 1} turns into
    // {"object": [["a", 1]]}. A plain json object would sort its keys and lose the file's order,
    // and the wrapper keeps {} distinct from []. `asNlohmann` must build the very same shape.
    json members = json::array();
    for (std::uint32_t i = 0; i < node.count; ++i) {
      const auto& member = tree.member(node, i);
      json value = asJson(tree, tree.node(member.value));
      members.push_back(node.kind == JsonTree::Kind::Array
                            ? value
                            : json::array({std::string(tree.key(member)), value}));
    }
    return node.kind == JsonTree::Kind::Array ? members : json{{"object", members}};
  }
  return tree.scalarJson(node);
}

// nlohmann's own reading of the same document, members in the file's order, in the same shape.
json asNlohmann(const nlohmann::ordered_json& value) {
  if (value.is_array()) {
    json items = json::array();
    for (const auto& item : value)
      items.push_back(asNlohmann(item));
    return items;
  }
  if (value.is_object()) {
    json members = json::array();
    for (const auto& [key, member] : value.items())
      members.push_back(json::array({key, asNlohmann(member)}));
    return json{{"object", members}};
  }
  // Writing the scalar out and parsing it again carries it from ordered_json to json with its
  // number kind intact: 5 comes back unsigned, -5 signed, 2.5 floating.
  return json::parse(value.dump());
}

// The value's kind as well as its value: 5 as an unsigned and 5 as a signed number compare
// equal in nlohmann.
std::string typed(const json& value) {
  // `type_name` is "number" for all three number kinds, hence the extra mark for unsigned: 5 gives
  // "unsigned:number:5" and -5 gives "number:-5".
  std::string text = std::string(value.type_name()) + ":" + value.dump();
  if (value.is_number_unsigned())
    text = "unsigned:" + text;
  // Iterating over an object yields values without keys. Nothing is lost, as the one object key in
  // this shape is "object" and the real keys are strings inside the pairs.
  if (value.is_structured()) {
    text = value.type_name();
    for (const auto& item : value)
      text += " " + typed(item);
  }
  return text;
}

// The long integers stand on both sides of the 64-bit edges: 9223372036854775807 is the largest
// signed value, one more fits only unsigned, and one past 18446744073709551615 or below
// -9223372036854775808 fits neither and is read as floating. The last document starts with a byte
// order mark, which must be skipped.
TEST(JsonTree, ReadsEveryValueOfKindAndSizeAsNlohmannDoes) {
  for (std::string document : {"0",
                               "5",
                               "-5",
                               "2.5",
                               "-0.0",
                               "1e2",
                               "1E-3",
                               "9223372036854775807",
                               "9223372036854775808",
                               "-9223372036854775808",
                               "18446744073709551615",
                               "18446744073709551616",
                               "-9223372036854775809",
                               "\"caf\\u00e9 \\ud83d\\ude00\"",
                               "\"\xc3\xa9t\xc3\xa9\"",
                               "true",
                               "false",
                               "null",
                               "[]",
                               "{}",
                               R"({"a": [1, {"b": null}], "": "x", "c": {"d": [[], [2.5]]}})",
                               "\xef\xbb\xbf{\"bom\": 1}"}) {
    auto parsed = parseText(document);
    ASSERT_TRUE(std::holds_alternative<JsonTree>(parsed)) << document;
    const auto& tree = std::get<JsonTree>(parsed);
    EXPECT_EQ(typed(asJson(tree, tree.root())),
              typed(asNlohmann(nlohmann::ordered_json::parse(document))))
        << document;
  }
}

TEST(JsonTree, MarksTheFirstRepeatedKeyOfEachObject) {
  std::string document = R"({"a": {"x": 1, "y": 2, "x": 3, "y": 4}, "b": {"x": 1}, "a": 0})";
  auto parsed = parseText(document);
  ASSERT_TRUE(std::holds_alternative<JsonTree>(parsed));
  const auto& tree = std::get<JsonTree>(parsed);
  // The place is counted from one, which leaves 0 for "none". The root's keys are a, b, a, so the
  // third repeats; in the first inner object x repeats at 3 and y at 4, and the earlier one is
  // kept.
  EXPECT_EQ(tree.root().repeatedKey, 3u);
  EXPECT_EQ(tree.node(tree.member(tree.root(), 0).value).repeatedKey, 3u);
  EXPECT_EQ(tree.node(tree.member(tree.root(), 1).value).repeatedKey, 0u);
}

TEST(JsonTree, SaysWhereAMalformedDocumentGoesWrong) {
  // Column 13 is the bracket after the stray comma, counted from one. 1e400 is beyond the range of
  // a double and must be refused, not read as infinity.
  for (auto [document, where] : {std::pair{"{\"a\": [1, 2,]}", "line 1, column 13"},
                                 std::pair{"[1, 1e400]", "number overflow parsing '1e400'"}}) {
    auto parsed = parseText(document);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << document;
    EXPECT_NE(std::get<std::string>(parsed).find(where), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

// The bytes of an empty file read into an empty vector have no data at all.
TEST(JsonTree, AnEmptyFileIsRefusedAsEndingTooSoon) {
  auto parsed = JsonTree::parse(std::span<const std::uint8_t>());
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_NE(std::get<std::string>(parsed).find("unexpected end of input"), std::string::npos)
      << std::get<std::string>(parsed);
}

}  // namespace
}  // namespace platform
