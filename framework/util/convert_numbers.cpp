// ConvertUtil: numbers, booleans, text and the tests on them.
#include <cmath>
#include <limits>
#include <optional>

#include "framework/math/numerics.h"
#include "framework/util/convert_fallback.h"
#include "framework/util/convert_util.h"
#include "platform/core/scanner.h"
#include "platform/core/value_text.h"

namespace Vandrel::ConvertUtil {
namespace {

using namespace platform;
using detail::OrZero;

// The mask drops flags outside Any. Hexadecimal text is the task of ReadHexPrefix and HexValue.
std::optional<double> ReadDecimal(std::string_view text, NumberStyles style, const NumberSigns& signs) {
  return TryParse<double>(signs.ToInvariant(text), style & NumberStyles::Any);
}

// The digits are a view into the caller's text, without the prefix and not yet checked.
struct HexText {
  bool negative;
  std::string_view digits;
};

std::optional<HexText> ReadHexPrefix(std::string_view text) {
  Scanner scanner(text);
  bool negative = false;
  // Each minus flips the sign, so "--#1F" is positive. Spaces may stand between the signs and the
  // prefix.
  for (const char c : scanner.TakeWhile([](char c) { return c == ' ' || c == '+' || c == '-'; }))
    negative ^= c == '-';
  // A lone "#" is refused, but "0x" is long enough and passes with no digits, which HexValue reads
  // as 0.
  if (scanner.Rest().size() < 2) return std::nullopt;
  if (!scanner.Take('#') && !scanner.TakeIgnoreCase("0x") && !scanner.TakeIgnoreCase("&h"))
    return std::nullopt;
  return HexText{negative, scanner.Rest()};
}

// Reads the parts before and after the point as two integers and scales the second. For "10.8"
// that is 16 + 8 / 16 = 16.5. A part that can't be read counts as 0.
double HexValue(const HexText& hex, NumberStyles style) {
  const auto read = [hexStyle = (style & NumberStyles::HexNumber) |
                                NumberStyles::AllowHexSpecifier](std::string_view digits) {
    return static_cast<double>(TryParse<std::int64_t>(digits, hexStyle).value_or(0));
  };
  const std::size_t point = hex.digits.find('.');
  double value = read(hex.digits.substr(0, point));
  if (point != std::string_view::npos) {
    // The length of the fraction sets its scale, so a trailing space must go first: with it, the 8
    // in "10.8 " would be divided by 256 instead of 16.
    const std::string_view fraction = Trim(hex.digits.substr(point + 1));
    value += read(fraction) / std::pow(16.0, static_cast<double>(fraction.size()));
  }
  // The sign comes last so that it covers the fraction too: "-#1.8" is -1.5.
  return hex.negative ? -value : value;
}

// The boxed form of every conversion: the strict one where the type has it, else by way of the text.
template <class T>
T FromBoxed(const Value& value) {
  if (value.IsNull()) return {};
  return OrZero([&] {
    // A convertible value that fails here gives zero at once; the way through the text is not
    // tried as a second chance.
    if (IsConvertible(value)) return ConvertTo<T>(value);
    if constexpr (std::same_as<T, bool>) {
      // Booleans skip the way through double, so text that is no number can still be true.
      return ToBool(ValueText(value));
    } else {
      return ConvertTo<T>(ToDouble(ValueText(value)));
    }
  });
}

template <class T>
T FromText(std::string_view text, NumberStyles style) {
  // Everything passes through double, so whole numbers beyond 2^53 are rounded to the nearest
  // double: "9007199254740993" gives 9007199254740992. A result outside the range of T gives zero.
  return OrZero([&] { return ConvertTo<T>(ToDouble(text, style)); });
}

template <class T>
T FloatingFromBoxed(const Value& value) {
  if (value.Is<Vector2>() || value.Is<Vector3>() || value.Is<Vector4>())
    return FromBoxed<T>(ToVector2(value).x);
  return FromBoxed<T>(value);
}

// Reads the text as an int first, so a number beyond the range of int is already 0 before the mask
// applies.
template <class T>
T SmallInteger(const Value& value) {
  const int number = FromText<int>(ValueText(value), NumberStyles::Any);
  // The mask is the type's maximum, so a signed result that was out of range is never negative:
  // 200 becomes 72 as a signed byte. For an unsigned byte, 300 becomes 44 and -1 becomes 255.
  return static_cast<T>(std::in_range<T>(number) ? number : number & std::numeric_limits<T>::max());
}

}  // namespace

// Goes to the overload for double, outside OrZero, which is why an overflow reaches the caller.
int ToInt(std::string_view value, NumberStyles style) { return ToInt(ToDouble(value, style)); }

// Colours are packed into one number before the general conversion gets to see them.
int ToInt(const Boxed& boxed) {
  if (const auto* color = boxed.value.TryAs<Color>()) return ToInt(*color);
  if (const auto* color = boxed.value.TryAs<Color32>()) return ToInt(*color);
  return FromBoxed<int>(boxed.value);
}

std::uint32_t ToUInt(std::string_view value, NumberStyles style) {
  return FromText<std::uint32_t>(value, style);
}
std::uint32_t ToUInt(const Boxed& boxed) { return FromBoxed<std::uint32_t>(boxed.value); }

std::int64_t ToLong(std::string_view value, NumberStyles style) {
  return FromText<std::int64_t>(value, style);
}
std::int64_t ToLong(const Boxed& boxed) { return FromBoxed<std::int64_t>(boxed.value); }

std::uint64_t ToULong(std::string_view value, NumberStyles style) {
  return FromText<std::uint64_t>(value, style);
}
std::uint64_t ToULong(const Boxed& boxed) { return FromBoxed<std::uint64_t>(boxed.value); }

std::int8_t ToSByte(const Value& value) { return SmallInteger<std::int8_t>(value); }
std::uint8_t ToByte(const Value& value) { return SmallInteger<std::uint8_t>(value); }
std::int16_t ToShort(const Value& value) { return SmallInteger<std::int16_t>(value); }
std::uint16_t ToUShort(const Value& value) { return SmallInteger<std::uint16_t>(value); }

char16_t ToChar(const Value& value) {
  // Whatever platform exception the strict conversion throws, callers see a FormatError.
  try {
    return ConvertTo<char16_t>(value);
  } catch (const Exception&) {
    throw FormatError("The value is not exactly one character.");
  }
}

float ToSingle(std::string_view value, NumberStyles style) { return FromText<float>(value, style); }
float ToSingle(const Boxed& boxed) { return FloatingFromBoxed<float>(boxed.value); }

// Tries the decimal reading first, so text needs a prefix to count as hexadecimal: "10" is 10 and
// "0x10" is 16. The provider's signs apply to the decimal reading alone. Text that fits neither
// gives 0.
double ToDouble(std::string_view value, NumberStyles style, const NumberSigns& provider) {
  if (const auto number = ReadDecimal(value, style, provider)) return *number;
  const auto hex = ReadHexPrefix(value);
  return hex ? HexValue(*hex, style) : 0;
}
double ToDouble(const Boxed& boxed) { return FloatingFromBoxed<double>(boxed.value); }

Decimal ToDecimal(std::string_view value, NumberStyles style) { return FromText<Decimal>(value, style); }
Decimal ToDecimal(const Boxed& boxed) { return FloatingFromBoxed<Decimal>(boxed.value); }

// The text is neither trimmed nor read as a number, so " " and "0.0" are true.
bool ToBool(std::string_view value) {
  return !value.empty() && value != "0" && !EqualsIgnoreCase(value, "false") &&
         !EqualsIgnoreCase(value, "off");
}
bool ToBool(const Boxed& boxed) { return FromBoxed<bool>(boxed.value); }

std::string ToString(const Boxed& boxed) { return ValueText(boxed.value); }

std::string ToString(bool value, std::string_view sFormat) {
  return sFormat == "num" ? ToText(int{value}) : ToText(value);
}

bool ValueIsNumericType(const Value& value) { return IsNumericType(value.GetType()); }

// Null is not numeric. An INumeric needs its own test because its type code does not tell that it
// holds a number.
bool IsNumericType(const Type* type) {
  return type &&
         (type->kind == TypeKind::Enum || type->IsA(TypeOf<INumeric>()) || IsNumericType(TypeCodeOf(type)));
}

// Relies on the order of TypeCode, in which Boolean and Char come before SByte.
bool IsNumericType(TypeCode code) { return code >= TypeCode::SByte && code <= TypeCode::Decimal; }

bool IsInteger(TypeCode code) { return code >= TypeCode::SByte && code <= TypeCode::UInt64; }

bool IsInteger(const Value& value) {
  if (!IsConvertible(value)) return false;
  // Integer types are settled by their code. Others count if their value has no fraction, so 4.0
  // passes and 2.5 does not; NaN and the infinities fail because fmod gives NaN.
  return IsInteger(TypeCodeOf(value.GetType())) || std::fmod(ConvertTo<double>(value), 1) == 0;
}

bool IsNumeric(const Value& value, NumberStyles style, const NumberSigns& provider, bool bBlankIsZero) {
  if (ValueIsNumericType(value)) return true;
  const std::string text = ValueText(value);
  // The flag speaks for empty text alone; text made up of spaces goes on to the readings below.
  if (text.empty()) return bBlankIsZero;
  return IsHex(Trim(text)) || ReadDecimal(Trim(text), style, provider).has_value();
}

// The digits are not looked at, so "#zz" passes and then converts to 0.
bool IsHex(std::string_view value) { return ReadHexPrefix(value).has_value(); }

std::vector<std::uint8_t> ToByteArray(const std::vector<bool>& bits) {
  // Rounds up to whole bytes: 9 bits need (9 + 7) / 8 = 2.
  std::vector<std::uint8_t> bytes((bits.size() + 7) / 8);
  // The remainder binds tighter than the shift, so bit 8 goes to the lowest place of byte 1.
  // Unused high bits stay 0.
  for (std::size_t i = 0; i < bits.size(); ++i) bytes[i / 8] |= bits[i] << i % 8;
  return bytes;
}

}  // namespace Vandrel::ConvertUtil
