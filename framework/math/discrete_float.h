// A float that holds a whole number, an infinity or NaN. Values round on the way in, halves to the even
// neighbour; arithmetic rounds down.
#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "framework/math/numerics.h"
#include "framework/util/number_signs.h"

namespace Vandrel {

class DiscreteFloat;

template <class T>
concept DiscreteOperand = std::same_as<T, DiscreteFloat> || std::same_as<T, int> || std::same_as<T, float>;
template <class A, class B>
concept DiscreteOperands = DiscreteOperand<A> && DiscreteOperand<B> &&
    (std::is_class_v<A> || std::is_class_v<B>);

class DiscreteFloat final : public INumeric {
 public:
  // Markers for fields of this type, meant for editing tools.
  struct HideInfinityCheckbox {};
  struct ConfigAttribute {
    virtual ~ConfigAttribute() = default;
    virtual float Normalize(float value) const = 0;
  };
  struct NonNegative : ConfigAttribute {
    float Normalize(float value) const override { return value < 0 ? 0 : value; }
  };
  struct Positive : ConfigAttribute {
    float Normalize(float value) const override { return value > 0 ? value : 1; }
  };

  DiscreteFloat() = default;
  DiscreteFloat(float f) { SetValue(f); }
  DiscreteFloat(int value) : DiscreteFloat(static_cast<float>(value)) {}
  explicit DiscreteFloat(double value) : DiscreteFloat(static_cast<float>(value)) {}
  explicit DiscreteFloat(const platform::Decimal& value) : DiscreteFloat(value.ToSingle()) {}
  static DiscreteFloat CreateFromByteArray(Numerics::Bytes data) { return Numerics::ToSingle(data); }
  static void Describe(platform::TypeBuilder<DiscreteFloat>& type);

  static DiscreteFloat Zero() { return {}; }
  static DiscreteFloat PositiveInfinity() { return INFINITY; }
  static DiscreteFloat NegativeInfinity() { return -INFINITY; }

  static bool IsNaN(DiscreteFloat value) { return std::isnan(value._value); }
  static bool IsInfinity(DiscreteFloat value) { return std::isinf(value._value); }
  static bool IsPositiveInfinity(DiscreteFloat value) { return value._value == INFINITY; }
  static bool IsNegativeInfinity(DiscreteFloat value) { return value._value == -INFINITY; }
  static bool IsReal(DiscreteFloat value) { return std::isfinite(value._value); }

  // Also the way to a double and, with a cast, to a Decimal.
  operator float() const { return _value; }
  // Saturates, and gives 0 for NaN. ToInt32 and its kin throw instead.
  explicit operator int() const;
  // By way of float these would be undefined for an infinity.
  template <std::integral T>
  operator T() const = delete;
  // The magnitude; 0 for NaN.
  int ToStandardMetricInt(int valueForInfinity) const;
  std::string ToString() const { return ToString({}); }
  std::string ToString(std::string_view pattern, const NumberSigns& formatProvider = {}) const;

  DiscreteFloat operator+() const { return *this; }
  DiscreteFloat operator-() const { return -_value; }
  DiscreteFloat& operator++() { return *this = _value + 1; }
  DiscreteFloat& operator--() { return *this = _value - 1; }
  DiscreteFloat operator++(int) { return std::exchange(*this, _value + 1); }
  DiscreteFloat operator--(int) { return std::exchange(*this, _value - 1); }

  // An int or a float beside a DiscreteFloat becomes one first. These are templates so that they win over the
  // built-in operators on float.
  template <class A, DiscreteOperands<A> B>
  friend DiscreteFloat operator+(A a, B b) {
    return std::floor(Whole(a) + Whole(b));
  }
  template <class A, DiscreteOperands<A> B>
  friend DiscreteFloat operator-(A a, B b) {
    return std::floor(Whole(a) - Whole(b));
  }
  template <class A, DiscreteOperands<A> B>
  friend DiscreteFloat operator*(A a, B b) {
    return std::floor(Whole(a) * Whole(b));
  }
  template <class A, DiscreteOperands<A> B>
  friend DiscreteFloat operator/(A a, B b) {
    return std::floor(Whole(a) / Whole(b));
  }
  template <class A, DiscreteOperands<A> B>
  friend bool operator==(A a, B b) {
    return Whole(a) == Whole(b);
  }
  template <class A, DiscreteOperands<A> B>
  friend std::partial_ordering operator<=>(A a, B b) {
    return Whole(a) <=> Whole(b);
  }

  // Unlike the operators, these count NaN as equal to NaN and as less than every number.
  int CompareTo(float other) const;
  int CompareTo(DiscreteFloat other) const { return CompareTo(other._value); }
  bool Equals(float other) const { return CompareTo(other) == 0; }
  bool Equals(DiscreteFloat other) const { return CompareTo(other) == 0; }
  int GetHashCode() const;
  // Null sorts first. The argument error unless it holds a float or a DiscreteFloat.
  int CompareTo(const platform::Value& obj) const;
  // Whether it converts to an equal float. Here NaN equals nothing.
  bool Equals(const platform::Value& obj) const;

  platform::Value ToPrimitive() const override { return _value; }
  std::vector<std::uint8_t> ToByteArray() const override { return Numerics::GetBytes(_value); }
  void FromByteArray(Numerics::Bytes arr) override { SetValue(Numerics::ToSingle(arr)); }
  platform::TypeCode GetUnderlyingTypeCode() const override { return platform::TypeCode::Single; }
  void FromLong(std::int64_t value) override { _value = static_cast<float>(value); }
  // Rounds before it narrows, where the constructor narrows first.
  void FromDouble(double value) override { _value = static_cast<float>(std::nearbyint(value)); }

 private:
  static float Whole(DiscreteFloat value) { return value._value; }
  void SetValue(float value) { _value = std::nearbyint(value); }

  float _value = 0;
};

}  // namespace Vandrel
