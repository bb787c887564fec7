// The strict conversion between primitive values: numbers, booleans, characters, text and dates.
//
//   ConvertTo<int>(2.5)    2 (halves go to the even number)    ConvertTo<int>("12")      12
//   ConvertTo<int>(1e10)   the overflow error                  ConvertTo<int>("twelve")  the format error
//
// Characters convert only to and from whole numbers and text, and dates only to and from text; any other
// pair is the invalid-cast error.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/registry.h"

namespace platform {

enum class TypeCode {
  Empty,
  Object,
  DBNull,
  Boolean,
  Char,
  SByte,
  Byte,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Single,
  Double,
  Decimal,
  DateTime,
  String = 18,
};

// A value that stands for "no data". It converts to the empty text and to nothing else.
struct DBNull {
  bool operator==(const DBNull&) const = default;
};

// Empty for null, the underlying type's code for an enumeration, and Object for whatever is no primitive.
TypeCode TypeCodeOf(const Type* type);
// Whether it is a primitive, an enumeration or an IConvertible.
bool IsConvertible(const Value& value);

// To is bool, char16_t, a fixed-width integer, float, double, Decimal, DateTime or std::string. From is a
// primitive or a Value; a null Value gives To's zero, and an enumeration counts as its number.
template <class To, class From>
To ConvertTo(const From& value);

// The same with the target chosen at run time. Null stays null, and a value of the target type stays as it
// is.
Value ChangeType(const Value& value, TypeCode code);
Value ChangeType(const Value& value, const Type& type);

// A class that converts as the primitive it stands for does.
class IConvertible {
 public:
  virtual ~IConvertible() = default;
  virtual Value ToPrimitive() const = 0;

  TypeCode GetTypeCode() const;
  bool ToBoolean() const;
  char16_t ToChar() const;
  std::int8_t ToSByte() const;
  std::uint8_t ToByte() const;
  std::int16_t ToInt16() const;
  std::uint16_t ToUInt16() const;
  std::int32_t ToInt32() const;
  std::uint32_t ToUInt32() const;
  std::int64_t ToInt64() const;
  std::uint64_t ToUInt64() const;
  float ToSingle() const;
  double ToDouble() const;
  Decimal ToDecimal() const;
  DateTime ToDateTime() const;
  Value ToType(const Type& type) const;
};

namespace detail {

template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, char16_t> || std::same_as<T, char32_t>;
template <class T>
concept WholeNumber = std::integral<T> && !Character<T> && !std::same_as<T, bool>;
template <class T>
concept NumberOrBool = (std::is_arithmetic_v<T> && !Character<T>) || std::same_as<T, Decimal>;

template <class To>
To ConvertBoxed(const Value& value);
template <class To>
To ConvertText(std::string_view text);

template <WholeNumber To, WholeNumber From>
To Narrow(From value) {
  if (!std::in_range<To>(value)) throw OverflowError();
  return static_cast<To>(value);
}

template <WholeNumber To>
To RoundChecked(double value) {
  using Limits = std::numeric_limits<To>;
  const double whole = std::nearbyint(value);
  // The upper limit is a power of two because the largest 64-bit integers are no doubles.
  if (!(whole >= static_cast<double>(Limits::min()) && whole < std::ldexp(1.0, Limits::digits)))
    throw OverflowError();
  return static_cast<To>(whole);
}

template <NumberOrBool To, NumberOrBool From>
To ConvertNumber(const From& value) {
  if constexpr (std::same_as<To, bool>) {
    return value != From{};
  } else if constexpr (std::same_as<From, bool>) {
    return To(int{value});
  } else if constexpr (std::same_as<From, Decimal>) {
    if constexpr (WholeNumber<To>) return value.template ToInteger<To>();
    if constexpr (std::same_as<To, float>) return value.ToSingle();
    if constexpr (std::same_as<To, double>) return value.ToDouble();
  } else if constexpr (!WholeNumber<To>) {
    return static_cast<To>(value);
  } else if constexpr (WholeNumber<From>) {
    return Narrow<To>(value);
  } else {
    return RoundChecked<To>(value);
  }
}

}  // namespace detail

template <class To, class From>
To ConvertTo(const From& value) {
  if constexpr (std::same_as<From, To>) {
    return value;
  } else if constexpr (std::same_as<From, Value>) {
    return detail::ConvertBoxed<To>(value);
  } else if constexpr (std::same_as<To, std::string>) {
    return ToText(value);
  } else if constexpr (std::convertible_to<const From&, std::string_view>) {
    return detail::ConvertText<To>(value);
  } else if constexpr (detail::NumberOrBool<To> && detail::NumberOrBool<From>) {
    return detail::ConvertNumber<To>(value);
  } else if constexpr (detail::Character<From> && (detail::WholeNumber<To> || std::same_as<To, char16_t>)) {
    return ConvertTo<To>(std::uint32_t{static_cast<std::make_unsigned_t<From>>(value)});
  } else if constexpr (detail::WholeNumber<From> && std::same_as<To, char16_t>) {
    return detail::Narrow<std::uint16_t>(value);
  } else {
    static_assert(std::is_arithmetic_v<From> || std::same_as<From, Decimal> || std::same_as<From, DateTime>,
                  "Box this type in a Value first.");
    throw InvalidCastError();
  }
}

}  // namespace platform
