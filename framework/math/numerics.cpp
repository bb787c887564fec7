/*
 * Turns big-endian bytes into primitives, and builds boxed numbers of a type known only at run
 * time. The readers share one template that reverses the bytes. The CreateNumeric overloads differ
 * only in the INumeric setter they hand to a common helper, which checks the type, creates a value
 * and fills it.
 */
#include "framework/math/numerics.h"

#include <algorithm>

#include "framework/util/error.h"

namespace Vandrel {

using namespace platform;

void INumeric::Describe(TypeBuilder<INumeric>& type) { type.Implements<IConvertible>(); }

namespace Numerics {
namespace {

template <class T>
T Read(Bytes arr) {
  if (arr.size() < sizeof(T)) throw ArgumentError("There are too few bytes for the number.", "arr");
  std::array<std::uint8_t, sizeof(T)> bytes;
  // Walking back from the end puts the lowest byte first, as the machine expects, and skips extra
  // leading bytes: 0, 0, 1, 2 read as 16 bits gives 258.
  std::copy_n(arr.rbegin(), bytes.size(), bytes.begin());
  return std::bit_cast<T>(bytes);
}

template <class Data>
Value Create(const Type* tp, void (INumeric::*set)(Data), Data data) {
  // Must come first, since the next check dereferences tp.
  Error::ThrowArgumentNullException(tp, "tp");
  if (tp->isAbstract || !tp->IsA(TypeOf<INumeric>())) throw ArgumentError("Type must implement INumeric.");
  // The number starts as the type creates it, and the virtual setter then gives it its value, so
  // each type does its own conversion from the data.
  Value number = tp->Create();
  (number.As<INumeric>().*set)(data);
  return number;
}

}  // namespace

float ToSingle(Bytes arr) { return Read<float>(arr); }
double ToDouble(Bytes arr) { return Read<double>(arr); }
std::int16_t ToInt16(Bytes arr) { return Read<std::int16_t>(arr); }
std::int32_t ToInt32(Bytes arr) { return Read<std::int32_t>(arr); }
std::int64_t ToInt64(Bytes arr) { return Read<std::int64_t>(arr); }
std::uint16_t ToUInt16(Bytes arr) { return Read<std::uint16_t>(arr); }
std::uint32_t ToUInt32(Bytes arr) { return Read<std::uint32_t>(arr); }
std::uint64_t ToUInt64(Bytes arr) { return Read<std::uint64_t>(arr); }

Value CreateNumeric(const Type* tp, Bytes data) { return Create(tp, &INumeric::FromByteArray, data); }
Value CreateNumeric(const Type* tp, std::int64_t data) { return Create(tp, &INumeric::FromLong, data); }
Value CreateNumeric(const Type* tp, double data) { return Create(tp, &INumeric::FromDouble, data); }

}  // namespace Numerics
}  // namespace Vandrel
