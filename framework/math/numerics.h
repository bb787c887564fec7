// Numbers as big-endian bytes, and numeric values of a type chosen at run time.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/core/convert.h"
#include "platform/core/registry.h"

namespace Vandrel {

// A number type of the framework's own. Its Describe must say `Implements<INumeric>()`.
class INumeric : public platform::IConvertible {
 public:
  static void Describe(platform::TypeBuilder<INumeric>& type);

  virtual std::vector<std::uint8_t> ToByteArray() const = 0;
  virtual void FromByteArray(std::span<const std::uint8_t> arr) = 0;
  // Of the primitive that holds the value.
  virtual platform::TypeCode GetUnderlyingTypeCode() const = 0;
  virtual void FromLong(std::int64_t value) = 0;
  virtual void FromDouble(double value) = 0;
};

namespace Numerics {

using Bytes = std::span<const std::uint8_t>;

static_assert(std::endian::native == std::endian::little, "The byte form reverses the machine's order.");

template <class T>
requires std::is_arithmetic_v<T> std::vector<std::uint8_t> GetBytes(T value) {
  const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
  return {bytes.rbegin(), bytes.rend()};
}

// Each reads the last bytes of `arr`. Too few of them are the argument error.
float ToSingle(Bytes arr);
double ToDouble(Bytes arr);
std::int16_t ToInt16(Bytes arr);
std::int32_t ToInt32(Bytes arr);
std::int64_t ToInt64(Bytes arr);
std::uint16_t ToUInt16(Bytes arr);
std::uint32_t ToUInt32(Bytes arr);
std::uint64_t ToUInt64(Bytes arr);

// A boxed INumeric of the type `tp`. The argument error when that is abstract or no INumeric.
platform::Value CreateNumeric(const platform::Type* tp, Bytes data);
platform::Value CreateNumeric(const platform::Type* tp, std::int64_t data);
platform::Value CreateNumeric(const platform::Type* tp, double data);

template <std::derived_from<INumeric> T, class Data>
platform::Value CreateNumeric(const Data& data) {
  return CreateNumeric(&platform::TypeOf<T>(), data);
}

}  // namespace Numerics
}  // namespace Vandrel
