/*
 * Converts a Value to the type that a short text tag such as "int", "p2" or "str[;]" names, and
 * answers questions about such tags. Public functions that take a whole tag go through ParseTag,
 * while the format tests go through TakeTag, because there a colon and further text follow. Both
 * yield a Tag, whose target picks a case in a switch and whose separator decides between a single
 * item and a list. GetQevConvertType, ConvertItem and ConvertList each hold such a switch, so a
 * new target needs a case in all three. Nothing is kept between calls.
 */
#include "framework/util/convert_by_tag.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/util/convert_util.h"
#include "platform/core/scanner.h"
#include "platform/core/value_text.h"

namespace Vandrel::ConvertUtil {
namespace {

using namespace platform;

// The numeric ones come first.
enum class Target {
  Shifted,
  Decimal,
  OptionalDecimal,
  Single,
  Double,
  // This is the last target that IsQevNumericConvertType counts as numeric.
  Int,
  Bool,
  Text,
  Char,
  Code,
  Date,
  Time,
  Seconds,
  Nothing
};

// Words are compared whole, so the order of the entries has no effect. "timeofday" is listed so
// that it counts as a known tag, although it converts to null.
constexpr std::pair<std::string_view, Target> kWords[] = {
    {QEV_NUM, Target::Decimal},
    {QEV_DEC, Target::Decimal},
    {QEV_CASH, Target::Decimal},
    {QEV_NULLABLE_NUM, Target::OptionalDecimal},
    {QEV_FLOAT, Target::Single},
    {QEV_SINGLE, Target::Single},
    {QEV_DBL, Target::Double},
    {QEV_DOUBLE, Target::Double},
    {QEV_INT, Target::Int},
    {QEV_BOOL, Target::Bool},
    {QEV_STR, Target::Text},
    {QEV_STRING, Target::Text},
    {QEV_CHAR, Target::Char},
    {QEV_ASCII, Target::Code},
    {QEV_DATE, Target::Date},
    {QEV_TIME, Target::Time},
    {QEV_TIMEOFDAYTOSECONDS, Target::Seconds},
    {"timeofday", Target::Nothing},
};

// The shift has a meaning for Shifted alone and stays 0 for the table's words. A positive shift
// makes the number smaller.
struct Tag {
  Target target = Target::Shifted;
  int shift = 0;
  std::string separator;  // Empty unless it asks for a list.
};

// Knows the table's words and "p" with an optional minus and digits. The view is taken before the
// minus is consumed, so "p-2" hands "-2" to TryParseInt. Digits that it can't read as an int give
// a shift of 0, not an unknown tag.
std::optional<Tag> TagOfWord(std::string_view word) {
  for (const auto& [known, target] : kWords) {
    if (EqualsIgnoreCase(word, known)) return Tag{target};
  }
  Scanner scanner(word);
  if (!scanner.TakeIgnoreCase("p")) return std::nullopt;
  const std::string_view shift = scanner.Rest();
  scanner.Take('-');
  if (scanner.TakeDigits().empty() || !scanner.AtEnd()) return std::nullopt;
  return Tag{Target::Shifted, TryParseInt(shift).value_or(0)};
}

// Reads a tag from the front and leaves the scanner just behind it, so that each caller decides
// what may follow. With "int[;]" the word is "int" and the separator ";".
std::optional<Tag> TakeTag(Scanner& scanner) {
  auto tag = TagOfWord(scanner.TakeWhile([](char c) { return c != '[' && c != ':'; }));
  if (!tag || !scanner.Take('[')) return tag;
  std::string_view rest = scanner.Rest();
  if (rest.empty() || TakeCodePoint(rest) == '\n') return std::nullopt;
  // The separator is exactly one code point, whatever its length in bytes: TakeCodePoint has
  // shortened the rest by that length. A closing bracket can be the separator too, as in "str[]]",
  // whereas "str[]" is refused because nothing is left to close it.
  tag->separator = scanner.TakeCount(scanner.Rest().size() - rest.size());
  return scanner.Take(']') ? tag : std::nullopt;
}

// Accepts the text only if the tag uses all of it, so "num:0.00" is no tag here.
std::optional<Tag> ParseTag(std::string_view text) {
  Scanner scanner(text);
  const auto tag = TakeTag(scanner);
  return scanner.AtEnd() ? tag : std::nullopt;
}

template <class T>
const Type* ItemOrList(const Tag& tag) {
  return tag.separator.empty() ? &TypeOf<T>() : &TypeOf<std::vector<T>>();
}

// Divides by a power of ten: with 2 places 150 becomes 1.5, and with -2 it is divided by 0.01 and
// becomes 15000.
Decimal Shift(Decimal number, int places) {
  return number / Decimal(static_cast<float>(std::pow(10.0, places)));
}

int FirstCode(std::string_view text) { return text.empty() ? 0 : static_cast<int>(TakeCodePoint(text)); }

char16_t FirstChar(std::string_view text) {
  const int code = FirstCode(text);
  // A code point above 0xFFFF does not fit one char16_t, and a plain cast would turn it into some
  // unrelated character.
  return static_cast<char16_t>(code <= 0xFFFF ? code : kReplacementCharacter);
}

// Blank text gives zero for a shifted decimal but null for "num?". For "char", empty text comes
// back as empty text and not as a character.
Value ConvertItem(const Value& value, const Tag& tag) {
  const std::string text = ValueText(value);
  switch (tag.target) {
    case Target::Shifted: return IsBlank(text) ? Decimal() : Shift(ToDecimal(value), tag.shift);
    case Target::Decimal: return ToDecimal(value);
    case Target::OptionalDecimal: return IsBlank(text) ? Value() : Value(ToDecimal(value));
    case Target::Single: return ToSingle(value);
    case Target::Double: return ToDouble(value);
    case Target::Int: return ToInt(value);
    case Target::Bool: return ToBool(value);
    case Target::Text: return text;
    case Target::Char: return text.empty() ? Value(text) : Value(FirstChar(text));
    case Target::Code: return FirstCode(text);
    case Target::Date: return ToDate(value);
    case Target::Time: return ToTime(value);
    case Target::Seconds: return TimeOfDayToSeconds(value);
    case Target::Nothing: break;
  }
  return {};
}

// Items go through the lenient text forms, where a single value goes through the boxed ones.
Value ConvertList(const std::string& text, const Tag& tag) {
  using Item = std::string_view;
  // Builds the vector with the converter's own return type as its item type; empty text gives an
  // empty list. Under "int[;]" the text "12.5;x" gives 12 and 0, whereas under "int" the text
  // "12.5" gives 0. An item beyond the range of int lets OverflowError through.
  const auto each = [&](auto convert) {
    std::vector<decltype(convert(Item()))> list;
    if (!text.empty()) std::ranges::transform(Split(text, tag.separator), std::back_inserter(list), convert);
    return Value(std::move(list));
  };
  switch (tag.target) {
    case Target::Shifted: return each([&](Item item) { return Shift(ToDecimal(item), tag.shift); });
    case Target::Decimal: return each([](Item item) { return ToDecimal(item); });
    case Target::OptionalDecimal:
      return each([](Item item) { return IsBlank(item) ? std::nullopt : std::optional(ToDecimal(item)); });
    case Target::Single: return each([](Item item) { return ToSingle(item); });
    case Target::Double: return each([](Item item) { return ToDouble(item); });
    case Target::Int: return each([](Item item) { return ToInt(item); });
    case Target::Bool: return each([](Item item) { return ToBool(item); });
    case Target::Text: return each([](Item item) { return std::string(item); });
    case Target::Char: return each(FirstChar);
    case Target::Code: return each(FirstCode);
    case Target::Date: return each([](Item item) { return ToDate(item); });
    case Target::Time: return each(ToTime);
    case Target::Seconds: return each(TimeOfDayToSeconds);
    case Target::Nothing: break;
  }
  return {};
}

}  // namespace

// True does not promise a type: "timeofday" passes here, yet GetQevConvertType gives null for it.
bool IsQevConvertType(std::string_view sType) {
  const auto tag = ParseTag(sType);
  return tag && tag->target != Target::Seconds;
}

bool IsQevNumericConvertType(std::string_view sType) {
  const auto tag = ParseTag(sType);
  // The comparison relies on the order of Target. A target inserted before Int would count as
  // numeric.
  return tag && tag->target <= Target::Int && tag->separator.empty();
}

bool IsValidQevLedFormatString(std::string_view sFormatString) {
  std::string tag;
  // The second test turns down "timeofdaytoseconds:", which the overloads with outputs accept.
  return IsValidQevLedFormatString(sFormatString, tag) && IsQevConvertType(tag);
}

bool IsValidQevLedFormatString(std::string_view sFormatString, std::string& outQevConvertType) {
  std::string rest;
  return IsValidQevLedFormatString(sFormatString, outQevConvertType, rest);
}

bool IsValidQevLedFormatString(std::string_view sFormatString, std::string& outQevConvertType,
                               std::string& outRemainingFormatString) {
  const std::string format(sFormatString);  // It may be a view of one of the outputs.
  Scanner scanner(format);
  // Only the tag and the colon are checked; what follows is handed back as it stands. A colon
  // within brackets belongs to the tag, so "str[:]:x" splits into "str[:]" and "x".
  const bool valid = TakeTag(scanner) && scanner.Take(':');
  // The 1 stands for the colon. For "num:0.00" that is 8 - 4 - 1, so the first 3 characters are
  // the tag, in the letter case it was written in.
  outQevConvertType = valid ? format.substr(0, format.size() - scanner.Rest().size() - 1) : "";
  outRemainingFormatString = valid ? scanner.Rest() : "";
  return valid;
}

const Type* GetQevConvertType(std::string_view sType) {
  const auto tag = ParseTag(sType);
  // An unreadable tag is treated as Nothing, so the cases that dereference the tag are reached
  // only when there is one.
  switch (tag ? tag->target : Target::Nothing) {
    case Target::Shifted:
    case Target::Decimal:
    case Target::OptionalDecimal: return ItemOrList<Decimal>(*tag);
    case Target::Single: return ItemOrList<float>(*tag);
    case Target::Double: return ItemOrList<double>(*tag);
    case Target::Int: return ItemOrList<int>(*tag);
    case Target::Bool: return ItemOrList<bool>(*tag);
    case Target::Text: return ItemOrList<std::string>(*tag);
    case Target::Char: return ItemOrList<char16_t>(*tag);
    case Target::Code: return ItemOrList<std::uint8_t>(*tag);
    case Target::Date: return ItemOrList<DateTime>(*tag);
    case Target::Time: return ItemOrList<TimeSpan>(*tag);
    case Target::Seconds:
    case Target::Nothing: break;
  }
  return nullptr;
}

Value QevConvertTo(const Value& value, std::string_view sType) {
  const auto tag = ParseTag(sType);
  if (!tag) return {};
  return tag->separator.empty() ? ConvertItem(value, *tag) : ConvertList(ValueText(value), *tag);
}

}  // namespace Vandrel::ConvertUtil
