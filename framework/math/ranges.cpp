/*
 * Compares and hashes float ranges as keys, and describes both range types to the registry.
 * Equality and hash both go through FloatKey, and must keep doing so for equal ranges to hash
 * alike.
 */
#include "framework/math/ranges.h"

#include "framework/math/float_key.h"
#include "platform/core/numeric.h"
#include "platform/core/registry.h"

namespace Vandrel {

using namespace platform;

void FloatRange::Describe(TypeBuilder<FloatRange>& type) {
  type.Field("a", &FloatRange::a).Field("b", &FloatRange::b);
}

bool FloatRange::Equals(FloatRange other) const {
  return FloatKey::Equal(a, other.a) && FloatKey::Equal(b, other.b);
}

bool FloatRange::Equals(const Value& obj) const {
  const FloatRange* other = obj.TryAs<FloatRange>();
  // A value that isn't a FloatRange gives null here and counts as unequal.
  return other && Equals(*other);
}

int FloatRange::GetHashCode() const {
  // The factor 31 makes the order of the ends count, and the wrapping operations let the sum
  // overflow without undefined behaviour.
  return WrappingAdd(WrappingMultiply(FloatKey::Hash(a), 31), FloatKey::Hash(b));
}

void IntRange::Describe(TypeBuilder<IntRange>& type) {
  type.Field("start", &IntRange::start).Field("end", &IntRange::end);
}

}  // namespace Vandrel
