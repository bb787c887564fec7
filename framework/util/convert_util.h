// Lenient conversions between numbers, text, colours, vectors, enumerations, dates and durations.
//
// Most come in three forms. A typed one converts as the type dictates. A text one reads any number style
// and hexadecimal ("#1F", "0x10.8"). A boxed one tries the strict general conversion and gives zero when
// that fails, so ToInt("12.5") is 12 while ToInt(Value("12.5")) is 0.
// Boxing goes through the type registry, so the boxed forms belong to the main thread.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/util/number_signs.h"
#include "platform/core/convert.h"
#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/registry.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace Vandrel::ConvertUtil {

// A Value, or anything that can be boxed except bare text, which has overloads of its own.
struct Boxed {
  template <class T>
  requires(!std::convertible_to<T, std::string_view> || std::is_null_pointer_v<T>) Boxed(const T& content)
      : value(content) {}

  platform::Value value;
};

template <class T>
concept Primitive = std::is_arithmetic_v<T> || std::same_as<T, platform::Decimal>;

namespace detail {

// A character counts as its code.
template <Primitive T>
auto AsNumber(T value) {
  if constexpr (platform::detail::Character<T>) {
    return std::uint32_t{static_cast<std::make_unsigned_t<T>>(value)};
  } else {
    return value;
  }
}

// The signed types of 8 and 16 bits are range-checked; wider integers keep their bits.
template <std::unsigned_integral To, std::integral From>
To UnsignedBits(From value) {
  return sizeof(From) < 4 ? platform::ConvertTo<To>(AsNumber(value)) : static_cast<To>(value);
}

}  // namespace detail

// Integers.

// A 64-bit value above the range gives its low 31 bits with the sign bit set; one below, its low 32 bits.
// A fraction rounds to even, and throws OverflowError outside the range.
template <Primitive T>
int ToInt(T value) {
  if constexpr (std::integral<T>) {
    const auto number = +detail::AsNumber(value);
    return static_cast<int>(std::cmp_greater(number, INT32_MAX) ? number | 0x8000'0000u : number);
  } else {
    return platform::ConvertTo<int>(value);
  }
}
// Throws OverflowError outside the range; the other integer text forms give 0.
int ToInt(std::string_view value, platform::NumberStyles style = platform::NumberStyles::Any);
int ToInt(platform::Color color);  // 0xAARRGGBB. A channel outside 0..1 spills into its neighbours.
int ToInt(platform::Color32 color);
int ToInt(const Boxed& boxed);

template <std::integral T>
std::uint32_t ToUInt(T value) {
  return detail::UnsignedBits<std::uint32_t>(value);
}
std::uint32_t ToUInt(std::string_view value, platform::NumberStyles style = platform::NumberStyles::Any);
std::uint32_t ToUInt(const Boxed& boxed);

template <std::integral T>
std::int64_t ToLong(T value) {
  return static_cast<std::int64_t>(detail::AsNumber(value));
}
std::int64_t ToLong(std::string_view value, platform::NumberStyles style = platform::NumberStyles::Any);
std::int64_t ToLong(const Boxed& boxed);

// A negative value loses its sign bit.
template <std::integral T>
std::uint64_t ToULong(T value) {
  return detail::UnsignedBits<std::uint64_t>(value) & (std::is_signed_v<T> ? INT64_MAX : UINT64_MAX);
}
std::uint64_t ToULong(std::string_view value, platform::NumberStyles style = platform::NumberStyles::Any);
std::uint64_t ToULong(const Boxed& boxed);

// These read the value's text. Outside the type's range they keep the low 7, 8, 15 and 16 bits.
std::int8_t ToSByte(const platform::Value& value);
std::uint8_t ToByte(const platform::Value& value);
std::int16_t ToShort(const platform::Value& value);
std::uint16_t ToUShort(const platform::Value& value);

char16_t ToChar(const platform::Value& value);  // Throws FormatError.

// Floating values. A vector gives its x.

template <Primitive T>
float ToSingle(T value) {
  return platform::ConvertTo<float>(detail::AsNumber(value));
}
float ToSingle(std::string_view value, platform::NumberStyles style = platform::NumberStyles::Any);
float ToSingle(const Boxed& boxed);

template <Primitive T>
double ToDouble(T value) {
  return platform::ConvertTo<double>(detail::AsNumber(value));
}
double ToDouble(std::string_view value, platform::NumberStyles style = platform::NumberStyles::Any,
                const NumberSigns& provider = {});
double ToDouble(const Boxed& boxed);

template <Primitive T>
platform::Decimal ToDecimal(T value) {
  return platform::ConvertTo<platform::Decimal>(detail::AsNumber(value));
}
platform::Decimal ToDecimal(std::string_view value,
                            platform::NumberStyles style = platform::NumberStyles::Any);
platform::Decimal ToDecimal(const Boxed& boxed);

// Booleans and text.

template <Primitive T>
bool ToBool(T value) {
  return value != T{};
}
bool ToBool(std::string_view value);  // False for "", "false", "0" and "off" alone, in any case.
bool ToBool(const Boxed& boxed);

// In spite of its name, the same as ToBool: callers rely on that.
template <class T>
bool ToBoolInverse(const T& value) {
  return ToBool(value);
}

template <Primitive T>
std::string ToString(T value) {
  return platform::ToText(value);
}
inline std::string ToString(std::string_view value) { return std::string(value); }
std::string ToString(const Boxed& boxed);
std::string ToString(bool value, std::string_view sFormat);  // The format "num" gives "1" or "0".

// Colours. A number, also as text, is 0xAARRGGBB; text beyond 32 bits throws OverflowError.

platform::Color32 ToColor32(std::string_view value);
platform::Color32 ToColor32(platform::Color value);  // Cuts toward zero, and wraps above 1.
platform::Color32 ToColor32(platform::Vector3 value);
platform::Color32 ToColor32(platform::Vector4 value);
platform::Color32 ToColor32(const Boxed& boxed);
inline platform::Color32 ToColor32(platform::Color32 value) { return value; }
template <std::integral T>
platform::Color32 ToColor32(T argb) {
  const auto channel = [argb](int shift) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(argb) >> shift);
  };
  return {channel(16), channel(8), channel(0), channel(24)};
}

inline platform::Color ToColor(std::string_view value) { return ToColor32(value); }
inline platform::Color ToColor(platform::Color32 value) { return value; }
inline platform::Color ToColor(platform::Vector3 value) { return {value.x, value.y, value.z}; }
inline platform::Color ToColor(platform::Vector4 value) { return platform::Color(value); }
platform::Color ToColor(const Boxed& boxed);
template <std::integral T>
platform::Color ToColor(T argb) {
  return ToColor32(argb);
}

// Vectors and quaternions, from each other or from text such as "1, 2". Missing components are 0.

inline platform::Vector2 ToVector2(float value) { return {value, value}; }
platform::Vector2 ToVector2(std::string_view value);
platform::Vector2 ToVector2(const Boxed& boxed);

inline platform::Vector3 ToVector3(float value) { return {value, value, value}; }
platform::Vector3 ToVector3(std::string_view value);
platform::Vector3 ToVector3(const Boxed& boxed);

inline platform::Vector4 ToVector4(float value) { return {value, value, value, value}; }
platform::Vector4 ToVector4(std::string_view value);
// A boxed number fills x alone. Any other value that has no components, text included, is read as one number
// that fills all four: the text "1,2" gives (12, 12, 12, 12).
platform::Vector4 ToVector4(const Boxed& boxed);

// The empty text and null give the identity.
platform::Quaternion ToQuaternion(std::string_view value);
platform::Quaternion ToQuaternion(const Boxed& boxed);

// Each component is cut toward zero.
platform::Vector2Int ToVector2Int(const platform::Value& value);
platform::Vector3Int ToVector3Int(const platform::Value& value);

// Enumerations, dates and durations.

// From a number, or from a name in any case. An unknown name is the argument error.
platform::Value ToEnumOfType(const platform::Type& enumType, const platform::Value& value);

platform::DateTime ToDate(const platform::Value& value);
platform::DateTime ToDate(const platform::Value& day, const platform::Value& secondsIntoDay);
// From seconds, from a number and a unit ("90 s", "1.5 min", "2 Hours") or from "01:30:00".
platform::TimeSpan ToTime(const platform::Value& value);

// A duration's whole length, or the time since midnight of a date or its text.
int TimeOfDayToSeconds(const platform::Value& value);
double TimeOfDayToMinutes(const platform::Value& value);
double TimeOfDayToHours(const platform::Value& value);

// Tests. Enumerations and INumeric types are numeric; booleans and characters are not.

bool ValueIsNumericType(const platform::Value& value);
bool IsNumericType(const platform::Type* type);
bool IsNumericType(platform::TypeCode code);
bool IsInteger(platform::TypeCode code);
bool IsInteger(const platform::Value& value);  // Lets a failing conversion to double through.
// Also true for text that reads as a number.
bool IsNumeric(const platform::Value& value, platform::NumberStyles style = platform::NumberStyles::Any,
               const NumberSigns& provider = {}, bool bBlankIsZero = false);
bool IsHex(std::string_view value);  // Looks at the prefix alone: "#", "0x" or "&h".

// The first bit becomes the lowest of the first byte.
std::vector<std::uint8_t> ToByteArray(const std::vector<bool>& bits);

}  // namespace Vandrel::ConvertUtil
