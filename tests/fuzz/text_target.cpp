// The text conversions. An input is a letter that picks the conversion, its text, and on a second line its
// pattern or tag.
#include "framework/register.h"
#include "framework/util/convert_by_tag.h"
#include "framework/util/convert_by_type.h"
#include "framework/util/text_format.h"
#include "platform/core/value_text.h"
#include "tests/fuzz/targets.h"

using namespace platform;
using namespace Vandrel;

namespace test::fuzz {
namespace {

using Text = const std::string&;

// Turns the text into a number, the number into text and that text back again, then formats it
// with the pattern. Only the round trip is checked; the formatted result is dropped.
template <class T>
void Number(Text text, Text pattern) {
  // A leading zero makes an integer's text hexadecimal, so both styles are reached without a
  // letter of their own: "010" reads as 16, "10" as 10.
  const bool hexadecimal = std::integral<T> && text.starts_with('0');
  const T number = Parse<T>(text, hexadecimal ? NumberStyles::HexNumber : NumberStyles::Any);
  // A NaN is unequal even to itself, so the second test lets it through where the first can't
  // hold.
  Require(TryParse<T>(ToText(number)) == number || number != number, "a number's text reads back the same");
  ToText(number, pattern);
}

void DecimalNumber(Text text, Text pattern) {
  const Decimal number = Decimal::Parse(text, NumberStyles::Any);
  Require(Decimal::Parse(number.ToString()) == number, "a decimal's text reads back the same");
  number.ToString(pattern);
  (Decimal(number.ToDouble()) / number.Round()).ToInteger<int>();
}

void Date(Text text, Text pattern) {
  const DateTime date = ConvertTo<DateTime>(text);
  Require(DateTime::TryParse(date.ToString()) == date, "a date's text reads back the same");
  date.ToString(pattern);
}

void Duration(Text text, Text) {
  const TimeSpan span = ConvertUtil::ToTime(text);
  Require(TimeSpan::TryParse(span.ToString()) == span, "a duration's text reads back the same");
  ConvertUtil::TimeOfDayToSeconds(span);
}

void Tagged(Text text, Text tag) {
  ConvertUtil::IsValidQevLedFormatString(tag);
  ConvertUtil::GetQevConvertType(tag);
  ValueText(ConvertUtil::QevConvertTo(text, tag));
}

// The comma fold tries the types from left to right and drops what Accepts returns, so a type that
// refuses the text doesn't keep the later ones from seeing it.
template <class... T>
void Primitives(Text text, Text) {
  (Accepts([&] { ValueText(ConvertUtil::ToPrim(text, &TypeOf<T>())); }), ...);
}

// In the order of their letters, from 'a'.
constexpr void (*kConversions[])(Text, Text) = {
    Number<std::int8_t>,
    Number<std::int64_t>,
    Number<std::uint64_t>,
    Number<float>,
    Number<double>,
    DecimalNumber,
    Date,
    Duration,
    Tagged,
    Primitives<std::int8_t, std::uint16_t, int>,
    Primitives<std::uint32_t, std::int64_t, std::uint64_t>,
    Primitives<bool, char16_t, float, double, Decimal>,
    Primitives<Vector2, Vector3, Vector4, Quaternion, Color, Color32>,
    [](Text text, Text) { Format(text, -12, 0.5f, "text", DateTime(2024, 2, 29), Decimal(7)); },
    [](Text text, Text seconds) { ConvertUtil::TimeOfDayToSeconds(ConvertUtil::ToDate(text, seconds)); },
    [](Text text, Text) { ConvertUtil::ToVector3Int(text); },
    [](Text text, Text) { C::FloatToTimeString(C::TimeStringToFloat(text), true, true, true, true); },
    [](Text text, Text) { C::ToAlphabet(text); },
    [](Text text, Text) {
      ConvertUtil::IsNumeric(text);
      C::IndexOfNonWhiteSpace(text);
      C::LastIndexOfNonWhiteSpace(text);
      // Code points are compared, not bytes, so malformed input needn't come back byte for byte.
      const std::u32string decoded = DecodeUtf8(Trim(text));
      Require(DecodeUtf8(EncodeUtf8(decoded)) == decoded, "decoded text survives encoding");
    },
};

class TextTarget : public Target {
 public:
  TextTarget() { RegisterFramework(); }

 private:
  bool Feed(std::string_view input) override {
    if (input.empty()) return false;
    // The cast keeps bytes below 'a' from giving a negative index: 'A' gives -32, then 224, and
    // 224 % 19 picks entry 15. An entry put in the middle of the table changes what stored inputs
    // mean.
    const auto convert = kConversions[static_cast<unsigned char>(input[0] - 'a') % std::size(kConversions)];
    std::vector<std::string> lines = Split(input.substr(1), '\n');
    // Both lines are indexed below, so a missing one becomes empty, and a third or later one is
    // dropped.
    lines.resize(2);
    return Accepts([&] { convert(lines[0], lines[1]); });
  }
};

}  // namespace

std::unique_ptr<Target> MakeTextTarget() { return std::make_unique<TextTarget>(); }

}  // namespace test::fuzz
