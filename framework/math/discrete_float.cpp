/*
 * Implements the conversions, text, comparison and hashing of DiscreteFloat. CompareTo and
 * GetHashCode both rest on FloatKey, so values that compare equal also hash alike, NaN and the two
 * zeros included. Equals on a boxed value uses plain == instead.
 */
#include "framework/math/discrete_float.h"

#include "framework/math/float_key.h"
#include "platform/core/numeric.h"

namespace Vandrel {

using namespace platform;

void DiscreteFloat::Describe(TypeBuilder<DiscreteFloat>& type) {
  type.Implements<INumeric>()
      .Property("_value", &DiscreteFloat::ToSingle, &DiscreteFloat::SetValue)
      .Method("ToString", static_cast<std::string (DiscreteFloat::*)() const>(&DiscreteFloat::ToString));
}

DiscreteFloat::operator int() const { return SaturatingCast(_value); }

int DiscreteFloat::ToStandardMetricInt(int valueForInfinity) const {
  // Either infinity is caught before the cast can saturate it; -5 gives 5.
  return std::isinf(_value) ? valueForInfinity : SaturatingCast(std::abs(_value));
}

std::string DiscreteFloat::ToString(std::string_view pattern, const NumberSigns& formatProvider) const {
  return formatProvider.FromInvariant(ToText(_value, pattern));
}

int DiscreteFloat::CompareTo(float other) const { return FloatKey::Compare(_value, other); }

int DiscreteFloat::GetHashCode() const { return FloatKey::Hash(_value); }

int DiscreteFloat::CompareTo(const Value& obj) const {
  if (obj.IsNull()) return 1;
  if (!obj.Is<float>() && !obj.Is<DiscreteFloat>())
    throw ArgumentError("The value is neither a float nor a DiscreteFloat.", "obj");
  return CompareTo(ConvertTo<float>(obj));
}

bool DiscreteFloat::Equals(const Value& obj) const {
  try {
    // The boxed number is not rounded first, so 2.5 is unequal to 2. A conversion that throws an
    // Exception means unequal, not an error.
    return IsConvertible(obj) && ConvertTo<float>(obj) == _value;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace Vandrel
