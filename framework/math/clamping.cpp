/*
 * Finds the extremes of int and float lists through two shared templates, which pick their
 * ordering by element type through the Less overloads.
 */
#include "framework/math/clamping.h"

#include <algorithm>

#include "framework/math/float_key.h"
#include "framework/util/error.h"

namespace Vandrel::M {
namespace {

bool Less(int a, int b) { return a < b; }
// The standard algorithms need a strict weak ordering, which plain < breaks once NaN is present.
// Here {NaN, 2} has minimum NaN and maximum 2.
bool Less(float a, float b) { return FloatKey::Compare(a, b) < 0; }

template <class T>
T Smallest(std::span<const T> values) {
  if (values.empty()) throw Error::NoElements();
  return *std::min_element(values.begin(), values.end(), [](T a, T b) { return Less(a, b); });
}

template <class T>
T Largest(std::span<const T> values) {
  if (values.empty()) throw Error::NoElements();
  return *std::max_element(values.begin(), values.end(), [](T a, T b) { return Less(a, b); });
}

}  // namespace

float Min(std::span<const float> values) { return Smallest(values); }
float Max(std::span<const float> values) { return Largest(values); }
int Min(std::span<const int> values) { return Smallest(values); }
int Max(std::span<const int> values) { return Largest(values); }

}  // namespace Vandrel::M
