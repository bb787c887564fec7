/*
 * Pins down the text that JSON::Serialize gives for values of many kinds, the shape chosen for
 * math types, and the errors for looped values and bad text. A shared helper writes each value
 * under its static type and again inside a Value, and expects the same text both times. The shape
 * checks switch settings in JsonShapes that outlive a single call, so they put each one back to
 * Array before the next check reads it.
 */
#include "framework/crypto/json.h"

#include <gtest/gtest.h>

#include "framework/util/read_only_array.h"
#include "platform/core/decimal.h"
#include "tests/support/log_capture.h"

namespace Vandrel {
namespace {

using namespace platform;
using Values = std::vector<Value>;

enum class Knot { Reef };

// With next null the node is the string "own"; otherwise it is whatever next gives. Pointing next
// at the object itself therefore makes an endless chain.
struct Custom : IJSONSerializable {
  static void Describe(TypeBuilder<Custom>& type) { type.Implements<IJSONSerializable>(); }
  Json ToJSONNode() const override { return next ? JSON::ToJSONNode(next) : "own"; }
  const IJSONSerializable* next = nullptr;
};

// Both a collection and an IJSONSerializable. An empty one is expected as [] and not as "own", so
// the collection form wins.
struct CustomList : std::vector<int>, Custom {};

struct Margins : RectOffset {
  static void Describe(TypeBuilder<Margins>& type) { type.Base<RectOffset>(); }
};

template <class T>
void ExpectPlainAndBoxed(const T& value, const std::string& text) {
  EXPECT_EQ(JSON::Serialize(value, -1), text);
  EXPECT_EQ(JSON::Serialize(Value(value), -1), text) << "boxed";
}

TEST(JsonFacade, ConvertsEachKindOfValueWhetherBoxedOrNot) {
  RegisterEnum<Knot>({"Reef"});
  JSON::RegisterCollections<std::map<int, bool>, CustomList, ReadOnlyArray<int>>();
  ExpectPlainAndBoxed(nullptr, "null");
  ExpectPlainAndBoxed(Json::Parse(R"({"a":[1]})"), R"({"a":[1]})");
  ExpectPlainAndBoxed("a\"b", R"("a\"b")");
  ExpectPlainAndBoxed('A', R"("A")");
  ExpectPlainAndBoxed(std::vector{true, false}, "[true,false]");
  // 4000000000 is above INT32_MAX: passed through a signed 32-bit int it would come out as
  // -294967296.
  ExpectPlainAndBoxed(Values{std::int8_t{-5}, 4'000'000'000u, 0.5f, 2.25, nullptr},
                      "[-5,4000000000,0.5,2.25,null]");
  // 64-bit integers and Decimal are written in quotes, even a small 5. UINT64_MAX has 20 digits,
  // more than a double can hold exactly.
  ExpectPlainAndBoxed(std::int64_t{5}, R"("5")");
  ExpectPlainAndBoxed(UINT64_MAX, R"("18446744073709551615")");
  ExpectPlainAndBoxed(Decimal(12), R"("12")");
  ExpectPlainAndBoxed(Knot::Reef, R"("Reef")");
  ExpectPlainAndBoxed(std::vector<std::vector<std::optional<int>>>{{1, {}}, {}}, "[[1,null],[]]");
  ExpectPlainAndBoxed(ReadOnlyArrayExtensions::ToReadOnlyArray(std::vector{1, 2}), "[1,2]");
  ExpectPlainAndBoxed(std::map<int, bool>{{1, true}, {2, false}}, R"({"1":true,"2":false})");
  ExpectPlainAndBoxed(std::map<std::string, Value>(), "{}");
  ExpectPlainAndBoxed(Custom(), R"("own")");
  ExpectPlainAndBoxed(CustomList(), "[]");
  ExpectPlainAndBoxed(Margins{{1, 2, 3, 4}}, "[1,2,3,4]");
  ExpectPlainAndBoxed(Matrix4x4::Translate({7, 8, 9}),
                      "[1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,7.0,8.0,9.0,1.0]");
  // The helper's indent of -1 gives compact text; an indent of 2 puts each element on a line of
  // its own.
  EXPECT_EQ(JSON::Serialize(std::array{1, 2}, 2), "[\n  1,\n  2\n]");
}

// The family must be at Array on entry. Serialize follows the family, but ToJSONNode goes by its
// own second argument: it gives the object while the family says Array, and with true the array
// while the family says Object.
template <class T>
void ExpectShapes(const T& value, JsonShape& family, const char* array, const char* object) {
  ExpectPlainAndBoxed(value, array);
  EXPECT_EQ(JSON::ToJSONNode(value).Dump(), object);
  family = JsonShape::Object;
  ExpectPlainAndBoxed(value, object);
  EXPECT_EQ(JSON::ToJSONNode(value, true).Dump(), array);
  // Needed because families are shared: vectors serves three calls in a row, and the second would
  // otherwise begin in the object shape.
  family = JsonShape::Array;
}

TEST(JsonFacade, MathTypesFollowTheirFamilysShapeUnlessNamedDirectly) {
  const char *four = "[1.0,2.0,3.0,4.0]", *xyzw = R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})";
  ExpectShapes(Vector2{1, 2}, JsonShapes::vectors, "[1.0,2.0]", R"({"x":1.0,"y":2.0})");
  ExpectShapes(Vector3{1, 2, 3}, JsonShapes::vectors, "[1.0,2.0,3.0]", R"({"x":1.0,"y":2.0,"z":3.0})");
  ExpectShapes(Vector4{1, 2, 3, 4}, JsonShapes::vectors, four, xyzw);
  ExpectShapes(Quaternion{1, 2, 3, 4}, JsonShapes::quaternions, four, xyzw);
  ExpectShapes(Rect{1, 2, 3, 4}, JsonShapes::rects, four, R"({"x":1.0,"y":2.0,"width":3.0,"height":4.0})");
  ExpectShapes(RectOffset{1, 2, 3, 4}, JsonShapes::rects, "[1,2,3,4]",
               R"({"left":1,"right":2,"top":3,"bottom":4})");
  ExpectShapes(Color{1, 2, 3, 4}, JsonShapes::colors, four, R"({"r":1.0,"g":2.0,"b":3.0,"a":4.0})");
  ExpectShapes(Color32{1, 2, 3, 255}, JsonShapes::colors, "[1,2,3,255]", R"({"r":1,"g":2,"b":3,"a":255})");
}

TEST(JsonFacade, AValueThatContainsItselfIsAnError) {
  const Value list = Values();
  // Both elements share their contents with list itself, which closes the loop. Had they been
  // separate copies, this would be a plain list of two empty lists and no error.
  list.As<Values>() = {list, list};
  EXPECT_THROW(JSON::Serialize(list), ArgumentError);
  list.As<Values>().clear();

  Custom loop;
  loop.next = &loop;
  EXPECT_THROW(JSON::Serialize(loop), ArgumentError);

  // The failures have used up none of the depth, and what can be written can be read back.
  Value deep = 1;
  // Wraps the 1 in exactly kMaxDepth arrays, the deepest nesting that must still work in both
  // directions.
  for (int i = 0; i < Json::kMaxDepth; ++i) deep = Values{deep};
  EXPECT_EQ(JSON::Parse(JSON::Serialize(deep)), JSON::ToJSONNode(deep));
}

// The million open brackets must end in an ordinary parse failure and not exhaust the stack.
TEST(JsonFacade, BadTextGivesOneLogEntryAndNoNode) {
  using namespace std::string_literals;
  // A NUL byte ends no text: what follows it is read as well.
  for (const std::string& text : {""s, "[1,"s, "{} x"s, std::string(1'000'000, '['), "123\0"s,
                                  "[1]\0garbage"s, "{\"a\":1}\0{\"b\":"s}) {
    test::LogCapture log;
    std::optional<Json> node;
    // Puts a node there first, so that the check below proves a failed TryParse clears it.
    ASSERT_TRUE(JSON::TryParse("null", node));
    EXPECT_FALSE(JSON::TryParse(text, node));
    EXPECT_FALSE(node.has_value());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_THROW(JSON::Parse(text), FormatError);
  }
}

}  // namespace
}  // namespace Vandrel
