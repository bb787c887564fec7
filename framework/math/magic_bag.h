// Draws indices at random, each in proportion to its weight. Nothing is used up by a draw.
#pragma once

#include <span>
#include <vector>

#include "framework/math/checked_call.h"

namespace Vandrel {

// Weights should not be negative. They are read once, so later changes to them have no effect.
class MagicBag {
 public:
  explicit MagicBag(std::span<const float> weights);

  // Over a list of items of any type, weighed by `selector`.
  template <class List, class Selector>
  MagicBag(const List& sources, const Selector& selector) {
    for (const auto& source : sources) Append(CheckedCall(selector, source));
  }

  // An index into the weights or the items; -1 when there are none. Main thread only.
  int Take() const;
  // What Take gives for a draw between 0 and the total weight. A draw on the edge between two entries
  // goes to whichever the search meets first.
  int IndexAt(float draw) const;

 private:
  void Append(float weight) { _cumulativeWeights.push_back(_totalWeight += weight); }

  std::vector<float> _cumulativeWeights;
  float _totalWeight = 0;
};

}  // namespace Vandrel
