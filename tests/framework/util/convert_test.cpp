/*
 * Loosely typed values are converted to numbers, text, colours, vectors, dates and enums, with the
 * target named by a function, by a run-time type or by a textual tag. The same input can give
 * different answers by its route: plain text is read leniently and boxed text more strictly, and
 * direct calls may throw where the run-time route gives a default. Most tests are tables of input
 * and expected result. The fixture registers the enum that the name conversions rely on.
 */
#include <gmock/gmock.h>

#include "framework/math/discrete_float.h"
#include "framework/util/convert_by_tag.h"
#include "framework/util/convert_by_type.h"
#include "platform/core/value_text.h"
#include "platform/math/rect.h"

namespace platform {
// The test library finds this by argument-dependent lookup, so it has to live in the namespace of
// Value.
void PrintTo(const Value& value, std::ostream* out) { *out << ValueText(value); }
}  // namespace platform

namespace Vandrel::ConvertUtil {
namespace {

using namespace platform;

enum class Knot { Reef, Bowline, Hitch };

// An object that converters can read only through its described ToString, which stands for any
// type they do not know.
struct Label {
  static void Describe(TypeBuilder<Label>& type) { type.Method("ToString", &Label::ToString); }
  std::string ToString() const { return text; }
  bool operator==(const Label&) const = default;
  std::string text;
};

class Convert : public testing::Test {
 protected:
  // The names are listed in the order of the enumerators, so that "hitch" and the number 2 lead to
  // the same value.
  Convert() { RegisterEnum<Knot>({"Reef", "Bowline", "Hitch"}); }
};

TEST_F(Convert, IntegersKeepBitsOrCheckTheirRange) {
  EXPECT_EQ(ToUInt(-1), UINT32_MAX);
  // The top bit is cleared, so -1 becomes INT64_MAX, while ToUInt keeps all 32 bits.
  EXPECT_EQ(ToULong(-1), std::uint64_t{INT64_MAX});
  EXPECT_EQ(ToLong(UINT64_MAX), -1);
  EXPECT_EQ(ToInt(UINT32_MAX), -1);
  // The low 32 bits hold 5, and the result has its sign bit set as well.
  EXPECT_EQ(ToInt(0x1'0000'0005), INT32_MIN + 5);
  // A character counts as unsigned even where char is signed: 0xE9 + 1 = 0xEA.
  EXPECT_EQ(ToInt('\xE9') + ToInt(true), 0xEA);
  // The same -1 that passed as an int is checked against the range when it comes as a 16-bit
  // number.
  EXPECT_THROW(ToUInt(std::int16_t{-1}), OverflowError);
  EXPECT_THROW(ToInt(3e9), OverflowError);

  EXPECT_EQ(ToSByte(-128), -128);
  EXPECT_EQ(ToShort("-5"), -5);
  // 200 is 0xC8, and its low seven bits are 0x48 = 72. ToByte keeps eight bits: 300 - 256 = 44.
  EXPECT_EQ(ToSByte(200), 72);
  EXPECT_EQ(ToByte(300), 44);
  EXPECT_EQ(ToUShort(-1), 65535);
}

TEST_F(Convert, TextIsLenientAndBoxedTextIsStrict) {
  // Digits after the point are hexadecimal too, so "0x10.8" is 16 + 8/16. Two minus signs cancel
  // out, and "#zz.8" keeps its fraction although its whole part has no valid digit.
  const std::pair<const char*, double> numbers[] = {
      {"", 0},        {"1,000.5", 1000.5}, {"(2)", -2}, {"#1F", 31},    {"0x10.8", 16.5},
      {"-&H10", -16}, {"- -#10", 16},      {"#", 0},    {"#zz.8", 0.5}, {"knot", 0}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(ToDouble(text), number) << text;
  // The Float style allows no thousands separator, so the text is no number and gives 0.
  EXPECT_EQ(ToDouble("1,000", NumberStyles::Float), 0);
  // Plain text is cut to 12, boxed text with a fraction gives 0, and the text of an object is
  // rounded.
  EXPECT_EQ(ToInt("12.5"), 12);
  EXPECT_EQ(ToInt(Value("12.5")), 0);
  EXPECT_EQ(ToInt(Label{"13.5"}), 14);
  EXPECT_EQ(ToDecimal(Vector2(1.5f, 2)), Decimal(1.5));
  EXPECT_THROW(ToInt("3e9"), OverflowError);

  for (const char* text : {"", "0", "OFF", "False"})
    EXPECT_TRUE(!ToBool(text) && !ToBoolInverse(text)) << text;
  // Plain text is true unless it is one of the few words for false, so even "no" is true. Boxed
  // text has to spell out true, which is why a boxed "1" is false.
  EXPECT_TRUE(ToBool("no") && ToBool("1") && ToBool(Value("TRUE")) && ToBool(NAN) && ToBoolInverse(2));
  EXPECT_FALSE(ToBool("off") || ToBool(Value("1")) || ToBoolInverse(0));
  // Every overload of ToBoolInverse answers as ToBool does, whatever its name says.
  const auto agrees = [](const auto& value) {
    EXPECT_EQ(ToBoolInverse(value), ToBool(value)) << testing::PrintToString(value);
  };
  // The values differ in type, so they are unpacked from a tuple; a loop would need one common
  // type.
  std::apply([&](const auto&... value) { (agrees(value), ...); },
             std::tuple(true, false, 0, 7, -0.0, NAN, 'x', "", "no", "off", Value(), Value("1"),
                        Value("TRUE"), Value(2.5f), Value(Vector2(1, 2))));
  EXPECT_EQ(ToString("text") + ToString(true, "num") + ToString(true, "normal") + ToString(Knot::Hitch),
            "text1TrueHitch");
  EXPECT_EQ(ToChar(65), u'A');
  EXPECT_THROW(ToChar("ab"), FormatError);
}

TEST_F(Convert, AHugeNumberGivesZeroWhereNothingMayFail) {
  const Type* types[] = {&TypeOf<std::int8_t>(),   &TypeOf<std::uint16_t>(), &TypeOf<int>(),
                         &TypeOf<std::uint64_t>(), &TypeOf<Decimal>(),       &TypeOf<TimeSpan>(),
                         &TypeOf<DateTime>(),      &TypeOf<Color32>(),       &TypeOf<Vector3Int>()};
  for (const Value& huge : {Value(1e30), Value("1e30"), Value(Label{"1e30"})}) {
    // Where ToInt(3e9) throws, the run-time route answers with the default value of the target
    // type.
    for (const Type* type : types) EXPECT_EQ(ToPrim(huge, type), type->Create()) << type->name;
  }
  EXPECT_EQ(ToLong("1e30"), 0);
  // Two days more would pass the last date that can be represented.
  EXPECT_EQ(ToDate("9999-12-31", "2 days"), DateTime());
}

TEST_F(Convert, ColoursAreArgbNumbers) {
  const Color32 halfRed(255, 0, 0, 128);
  EXPECT_EQ(ToColor32("#80FF0000"), halfRed);
  // The packed number is negative as an int because the alpha byte sets its top bit, and it still
  // has to come back as the same colour.
  EXPECT_EQ(ToColor32(ToInt(ToColor("#80FF0000"))), halfRed);
  EXPECT_EQ(ToColor("-1"), Color::White());
  EXPECT_EQ(ToInt(Color(0, 0, 2, 0)), 0x1FE);
  // Channels are cut and then wrapped: 0.5 gives 127, and 1.1 * 255 is cut to 280, which leaves
  // 24.
  EXPECT_EQ(ToColor32(Value(Vector3(0.5f, 1, 1.1f))), Color32(127, 255, 24, 255));
  // Nine hexadecimal digits do not fit into 32 bits.
  EXPECT_THROW(ToColor("#180FF0000"), OverflowError);
}

TEST_F(Convert, VectorsComeFromTextNumbersAndEachOther) {
  EXPECT_EQ(ToVector3("1, 2"), Vector3(1, 2, 0));
  EXPECT_EQ(ToVector2("3,4,5"), Vector2(3, 4));
  // The text of an object is one number, and the comma separates thousands.
  EXPECT_EQ(ToVector4(Value("1,2")), Vector4(12, 12, 12, 12));
  EXPECT_EQ(ToVector4(Value("knot")), Vector4());
  EXPECT_EQ(ToVector4(Label{"3"}), Vector4(3, 3, 3, 3));
  // Unlike ToVector4, this target splits boxed text at the comma.
  EXPECT_EQ(ToVector2(Value("1,2")), Vector2(1, 2));
  // A number fills all the components of a Vector3 but only the first one of a Vector4.
  EXPECT_EQ(ToVector3(Value(2)), Vector3(2, 2, 2));
  EXPECT_EQ(ToVector4(Value(2)), Vector4(2, 0, 0, 0));
  EXPECT_EQ(ToVector4(Rect(1, 2, 3, 4)), Vector4(1, 2, 3, 4));
  EXPECT_EQ(ToVector3(Color(1, 2, 3)), Vector3(1, 2, 3));
  EXPECT_EQ(ToVector3(Vector2Int(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(ToQuaternion(Vector2(1, 2)), Quaternion(1, 2, 0, 0));
  EXPECT_EQ(ToQuaternion(Value()), Quaternion::Identity());
  EXPECT_EQ(ToVector2Int("1.9,-1.9"), Vector2Int(1, -1));
}

TEST_F(Convert, DurationsAndDates) {
  // All of these are 90 seconds. A bare number means seconds, and a tick is 100 ns, so 900000000
  // of them make 90 s.
  for (const Value& value : std::vector<Value>{90, "90", "90 s", " 1.5\t MIN ", "90000 ms", "900000000 t",
                                               "0.025 Hours", "0:01:30"})
    EXPECT_EQ(ToTime(value), TimeSpan(0, 1, 30)) << ValueText(value);
  // Text needs a plain number, a space and a known unit, so "90s" gives zero. The half million
  // digits check that very long text is simply turned down as well.
  for (const Value& value :
       std::vector<Value>{{}, "10 weeks", "90s", "-5 s", "5. s", std::string(500'000, '1') + "x"})
    EXPECT_EQ(ToTime(value), TimeSpan());
  // The time of day is dropped before the 60 seconds are added, hence 00:01 and not 18:01.
  EXPECT_EQ(ToDate("2024-03-09 18:00", 60), DateTime(2024, 3, 9, 0, 1));
  EXPECT_EQ(TimeOfDayToSeconds("01:00:01.9"), 3601);
  EXPECT_EQ(TimeOfDayToMinutes(DateTime(2024, 3, 9, 1, 30)), 90);
  // Whole days count: two of them are 48 hours, not 0.
  EXPECT_EQ(TimeOfDayToHours(TimeSpan::FromDays(2)), 48);
  EXPECT_EQ(TimeOfDayToSeconds("noon"), 0);
}

TEST_F(Convert, TellsWhatIsNumeric) {
  for (const Value& value :
       std::vector<Value>{1, Decimal(1), Knot::Reef, DiscreteFloat(1.0f), " 1e3 ", "-#zz"})
    EXPECT_TRUE(IsNumeric(value)) << ValueText(value);
  for (const Value& value : std::vector<Value>{{}, true, 'a', "", "#", "knot"})
    EXPECT_FALSE(IsNumeric(value)) << ValueText(value);
  EXPECT_TRUE(IsNumeric("", NumberStyles::Any, {}, true));
  EXPECT_TRUE(IsInteger(2.0) && IsInteger(true) && !IsInteger(2.5) && !IsInteger(Label{"2"}));
  EXPECT_THROW(IsInteger("knot"), FormatError);
  // The lowest bit comes first: bits 0 and 6 make 1 + 64 = 0x41, and the ninth bit opens a second
  // byte.
  EXPECT_THAT(ToByteArray({1, 0, 0, 0, 0, 0, 1, 0, 1}), testing::ElementsAre(0x41, 1));
}

TEST_F(Convert, ToATypeChosenAtRunTime) {
  const std::pair<Value, Value> cases[] = {{"42", 42},
                                           {5, "5"},
                                           {"hitch", Knot::Hitch},
                                           {1, Knot::Bowline},
                                           {{}, Knot::Reef},
                                           {"x", 'x'},
                                           {Knot::Hitch, 2.0},
                                           {"1,2", Vector2(1, 2)},
                                           {"2 d", TimeSpan::FromDays(2)},
                                           {"2.5", DiscreteFloat(2.0f)},
                                           {true, DiscreteFloat(1.0f)},
                                           {Label{"a"}, Label{"a"}}};
  // The expected value also supplies the target type. Null turns into the first enumerator, and a
  // Label passes through to its own type unchanged.
  for (const auto& [from, to] : cases) EXPECT_EQ(ToPrim(from, to.GetType()), to);
  EXPECT_EQ(ToPrim("7", TypeCode::Int16), Value(std::int16_t{7}));

  EXPECT_THROW(ToPrim(1, nullptr), ArgumentNullError);
  EXPECT_THAT([] { ToPrim<Label>(1); },
              testing::ThrowsMessage<Exception>("Label is not accepted as a type for ConvertUtil.ToPrim."));
  Knot knot = Knot::Hitch;
  EXPECT_FALSE(TryToPrim("granny", knot));
  EXPECT_EQ(ToEnum("granny", Knot::Bowline), Knot::Bowline);
  EXPECT_EQ(ToEnum<Knot>(1.6), Knot::Hitch);
  // Coerce gives a default Label for the very input that makes ToPrim throw.
  EXPECT_EQ(Coerce(1, &TypeOf<Label>()), Value(Label()));
  EXPECT_TRUE(Coerce(1, &TypeOf<Object>()).IsNull());
  EXPECT_THROW(ToNumeric(&TypeOf<int>(), 1), ArgumentError);
}

TEST_F(Convert, ByTag) {
  // Tags ignore case. "p2" moves the decimal point two places to the left and "P-1" one to the
  // right. An unknown or broken tag gives null. A tag with brackets splits the text at the
  // separator inside them, which may itself be a bracket, and converts each piece alone.
  const struct {
    Value from;
    const char* tag;
    Value to;
  } cases[] = {
      {"12.5", "p2", Decimal(0.125)},
      {12.5, "P-1", Decimal(125)},
      {" ", "p2", Decimal()},
      {{}, "num?", {}},
      {{}, "num", Decimal()},
      {"5", "CASH", Decimal(5)},
      {"", "char", ""},
      {"\u00E9a", "char", u'\u00E9'},
      {'a', "ascii", 97},
      {"0:02", "timeofdaytoseconds", 120},
      {1, "timeofday", {}},
      {1, "weeks", {}},
      {1, "int[,", {}},
      {1, "p", {}},
      {"1;2.5;#A", "int[;]", std::vector{1, 2, 10}},
      {"a,,b", "ascii[,]", std::vector{97, 0, 98}},
      {"", "dbl[,]", std::vector<double>()},
      {"on]off", "bool[]]", std::vector{true, false}},
      {"1| ", "num?[|]", std::vector<std::optional<Decimal>>{1, {}}},
      {"a\u00B7b", "str[\u00B7]", std::vector<std::string>{"a", "b"}},
  };
  for (const auto& [from, tag, to] : cases) EXPECT_EQ(QevConvertTo(from, tag), to) << tag;
}

TEST_F(Convert, TagsAreRecognised) {
  EXPECT_EQ(GetQevConvertType("dbl[,]"), &TypeOf<std::vector<double>>());
  EXPECT_EQ(GetQevConvertType("ascii"), &TypeOf<std::uint8_t>());
  // This tag can be converted to, as shown above, but it has no type to report.
  EXPECT_EQ(GetQevConvertType("timeofdaytoseconds"), nullptr);
  EXPECT_TRUE(IsQevConvertType("timeofday") && IsQevNumericConvertType("p-3") &&
              IsValidQevLedFormatString("int:"));
  EXPECT_FALSE(IsQevConvertType("") || IsQevNumericConvertType("int[,]") || IsQevNumericConvertType("bool"));

  std::string tag, rest;
  // The colon inside the brackets belongs to the tag, so the text is split at the next one and the
  // remainder keeps its own colon.
  EXPECT_TRUE(IsValidQevLedFormatString("Num[:]:0:0", tag, rest));
  EXPECT_EQ(tag + " " + rest, "Num[:] 0:0");
  EXPECT_TRUE(IsValidQevLedFormatString("timeofdaytoseconds:0", tag));
  // Without an output for the tag the same text is refused. The first call must return false for
  // the second to run, and that one clears both outputs when it fails.
  EXPECT_FALSE(IsValidQevLedFormatString("timeofdaytoseconds:0") ||
               IsValidQevLedFormatString("num", tag, rest));
  EXPECT_EQ(tag + rest, "");
}

TEST_F(Convert, AFormatProvidersSignsTakeThePlaceOfTheInvariantOnes) {
  // The signs are the decimal point, the thousands separator and the minus. Hexadecimal text keeps
  // its point whatever the provider says.
  const NumberSigns swapped{",", "."}, spaced{",", "\u00A0", "\u2212"};
  EXPECT_EQ(ToDouble("-1.234,5", NumberStyles::Any, swapped), -1234.5);
  EXPECT_EQ(ToDouble("\u22121\u00A0234,5", NumberStyles::Any, spaced), -1234.5);
  EXPECT_EQ(ToDouble("0x10.8", NumberStyles::Any, swapped), 16.5);
  EXPECT_TRUE(IsNumeric(Value("1,5"), NumberStyles::Any, spaced));
  EXPECT_FALSE(IsNumeric(Value("1.5"), NumberStyles::Any, spaced));
  EXPECT_EQ(DiscreteFloat(-1234).ToString("N1", swapped), "-1.234,0");
}

}  // namespace
}  // namespace Vandrel::ConvertUtil
