/*
 * Pins FloatRange, whose start may lie above its end: queries treat it as the same interval, while
 * blending follows its direction. Equality as a key is looser than the operators.
 */
#include "framework/math/ranges.h"

#include "platform/core/registry.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using Vandrel::FloatRange;

TEST(FloatRange, ADownwardRangeCoversTheSameValuesButBlendsTheOtherWay) {
  const FloatRange range(3, 1);
  EXPECT_EQ(range.Direction(), -1);
  EXPECT_EQ(range.Lerp(0.25f), 2.5f);
  // Measured from 3 down to 1, 3 is at 0 and 0 is at (0 - 3) / (1 - 3) = 1.5.
  EXPECT_EQ(FloatRange::Remap({3, 0}, range, FloatRange::unit), FloatRange(0, 1.5f));
  EXPECT_TRUE(range.Contains(FloatRange(1, 3)));
  EXPECT_FALSE(range.Contains(3.5f));
  EXPECT_TRUE(range.Overlaps({2.5f, 9}));
  // Ranges that only touch at an end do not overlap.
  EXPECT_FALSE(range.Overlaps({3, 9}));
  EXPECT_EQ(range.Encapsulate(5), FloatRange(1, 5));
  EXPECT_EQ(FloatRange::ToRect(range, {0, 3}), Rect(1, 0, 2, 3));
  EXPECT_EQ(FloatRange::ToBounds(range, range + 1, range - 1), Bounds::FromMinMax({1, 2, 0}, {3, 4, 2}));
}

TEST(FloatRange, AsAKeyNanEqualsNan) {
  const FloatRange range(0, NAN);
  const FloatRange twin(-0.0f, -NAN);
  EXPECT_NE(range, twin);
  EXPECT_TRUE(range.Equals(Value(twin)));
  // Equal keys must hash alike, so the signs of zero and NaN may not affect the hash.
  EXPECT_EQ(range.GetHashCode(), twin.GetHashCode());
  EXPECT_FALSE(range.Equals(FloatRange(0, 1)));
  EXPECT_FALSE(range.Equals(Value(0.0f)));
  EXPECT_FALSE(range.Equals(Value()));
}

}  // namespace
