// Searches over a list that is sorted by a key. `selector` gives an element's key, and `comparer` gives a
// negative number, 0 or a positive number for two keys. A sub-range runs from `lo` up to but not including
// `hi`; a probe outside the list is the index error. The bounds are not those of the standard library.
#pragma once

#include <cstdint>
#include <iterator>

#include "framework/math/checked_call.h"
#include "platform/core/error.h"

namespace Vandrel::BinarySearch {
namespace detail {

template <class List>
int Length(const List& array) {
  return static_cast<int>(std::size(array));
}

constexpr int Middle(std::int64_t lo, std::int64_t hi) { return static_cast<int>(lo + (hi - lo) / 2); }

// Compares one key with the keys of a list, in either order.
template <class List, class Key, class Selector, class Comparer>
struct Probe {
  int ElementToKey(int index) const {
    return CheckedCall(comparer, CheckedCall(selector, platform::At(array, index)), key);
  }
  int KeyToElement(int index) const {
    return CheckedCall(comparer, key, CheckedCall(selector, platform::At(array, index)));
  }

  int FirstNotBelow(int lo, int hi) const { return Partition(lo, hi, true); }
  // 0, not -1, when the list starts above the key: the callers test the element they get.
  int LastNotAbove(int lo, int hi) const {
    const int firstAbove = Partition(lo, hi, false);
    return firstAbove <= 0 ? firstAbove : firstAbove - 1;
  }

  int Partition(int lo, int hi, bool beforeEquals) const {
    while (lo < hi) {
      const int mid = Middle(lo, hi);
      const int order = KeyToElement(mid);
      if (order < 0 || (order == 0 && beforeEquals)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }

  const List& array;
  const Key& key;
  const Selector& selector;
  const Comparer& comparer;
};

template <class List, class Key, class Selector, class Comparer>
Probe(const List&, const Key&, const Selector&, const Comparer&) -> Probe<List, Key, Selector, Comparer>;

}  // namespace detail

// The first element with this key that the search meets, which need not be the lowest; or -1.
template <class List, class Key, class Selector, class Comparer>
int FindFirst(const List& array, const Key& key, const Selector& selector, const Comparer& comparer) {
  const detail::Probe probe{array, key, selector, comparer};
  for (int lo = 0, hi = detail::Length(array) - 1; lo <= hi;) {
    const int mid = detail::Middle(lo, hi);
    const int order = probe.ElementToKey(mid);
    if (order == 0) return mid;
    if (order < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return -1;
}

template <class List, class Selector>
int FindFirstIntKey(const List& array, int key, const Selector& selector) {
  return FindFirst(array, key, selector, [](int a, int b) { return (a > b) - (a < b); });
}

// An element with this key, or else its neighbour below or above, which may be `lo` - 1 or `hi`.
// -1 for an empty list.
template <class List, class Key, class Selector, class Comparer>
int FindClosest(const List& array, int lo, int hi, const Key& key, const Selector& selector,
                const Comparer& comparer, bool selectLower) {
  if (std::empty(array)) return -1;
  const detail::Probe probe{array, key, selector, comparer};
  std::int64_t below = std::int64_t{lo} - 1;
  std::int64_t above = hi;
  while (above - below >= 2) {
    const int mid = detail::Middle(below, above);
    const int order = probe.ElementToKey(mid);
    if (order == 0) return mid;
    (order < 0 ? below : above) = mid;
  }
  return static_cast<int>(selectLower ? below : above);
}

// The first element with this key, or -1.
template <class List, class Key, class Selector, class Comparer>
int LowerBound(const List& array, int lo, int hi, const Key& key, const Selector& selector,
               const Comparer& comparer) {
  const detail::Probe probe{array, key, selector, comparer};
  const int first = probe.FirstNotBelow(lo, hi);
  if (first == -1 || first >= detail::Length(array)) return -1;
  return probe.KeyToElement(first) == 0 ? first : -1;
}

// The first element whose key is at least this one; the length past the list's end; otherwise -1.
template <class List, class Key, class Selector, class Comparer>
int LowerBoundClosest(const List& array, int lo, int hi, const Key& key, const Selector& selector,
                      const Comparer& comparer) {
  const detail::Probe probe{array, key, selector, comparer};
  const int first = probe.FirstNotBelow(lo, hi);
  if (first >= detail::Length(array)) return detail::Length(array);
  return probe.KeyToElement(first) <= 0 ? first : -1;
}

// The last element with this key, or -1.
template <class List, class Key, class Selector, class Comparer>
int UpperBound(const List& array, int lo, int hi, const Key& key, const Selector& selector,
               const Comparer& comparer) {
  const detail::Probe probe{array, key, selector, comparer};
  const int last = probe.LastNotAbove(lo, hi);
  if (last >= detail::Length(array)) return -1;
  return probe.KeyToElement(last) == 0 ? last : -1;
}

// The last element whose key is at most this one; the length past the list's end; otherwise -1.
template <class List, class Key, class Selector, class Comparer>
int UpperBoundClosest(const List& array, int lo, int hi, const Key& key, const Selector& selector,
                      const Comparer& comparer) {
  const detail::Probe probe{array, key, selector, comparer};
  const int last = probe.LastNotAbove(lo, hi);
  if (last >= detail::Length(array)) return detail::Length(array);
  return probe.KeyToElement(last) >= 0 ? last : -1;
}

}  // namespace Vandrel::BinarySearch
