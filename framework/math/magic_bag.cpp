/*
 * Draws a point on the running totals of the weights and finds by binary search the entry whose
 * stretch holds it.
 */
#include "framework/math/magic_bag.h"

#include "platform/math/random.h"

namespace Vandrel {

MagicBag::MagicBag(std::span<const float> weights) {
  _cumulativeWeights.reserve(weights.size());
  for (const float weight : weights) Append(weight);
}

int MagicBag::Take() const { return IndexAt(platform::Random::Range(0.0f, _totalWeight)); }

int MagicBag::IndexAt(float draw) const {
  const int last = static_cast<int>(_cumulativeWeights.size()) - 1;
  for (int lo = 0, hi = last; lo < hi;) {
    const int mid = lo + (hi - lo) / 2;
    // Weights 1, 2, 3 give totals 1, 3, 6: a draw of 2 stops at index 1, and 3.5 moves on to index
    // 2.
    if (draw > _cumulativeWeights[mid]) {
      lo = mid + 1;
    } else if (draw >= (mid == 0 ? 0 : _cumulativeWeights[mid - 1])) {
      return mid;
    } else {
      hi = mid;
    }
  }
  return last;
}

}  // namespace Vandrel
