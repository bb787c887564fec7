#include "framework/collections/frozen_dictionary.h"

#include <algorithm>
#include <bit>

#include "platform/core/numeric.h"

using namespace platform;

namespace Vandrel::detail {

int CalculateCapacity(int collectionSize, float loadFactor) {
  constexpr int kFewest = 8, kMost = 1 << 30;
  const int wanted = SaturatingCast(static_cast<float>(collectionSize) / loadFactor);
  if (collectionSize < 0 || wanted > kMost) {
    throw ArgumentOutOfRangeError("source", "There are too many elements for a frozen dictionary.");
  }
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(wanted, kFewest))));
}

void ThrowKeyNotFound() { throw KeyNotFoundError("The given key was not present in the dictionary."); }
void ThrowNotEnumerable() { throw NotImplementedError("The method or operation is not implemented."); }

}  // namespace Vandrel::detail
