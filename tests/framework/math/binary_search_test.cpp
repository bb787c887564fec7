/*
 * Runs the binary searches over one small sorted list with a repeated key and compares the index
 * each returns. The searches read the key through a member pointer and order it with a caller's
 * comparer. One table puts their answers side by side, and the later tests cover part ranges, bad
 * bounds and extreme keys.
 */
#include "framework/math/binary_search.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace Vandrel::BinarySearch;

struct Item {
  int key;
};

const std::vector<Item> kItems = {{1}, {3}, {3}, {3}, {7}};
constexpr auto kKey = &Item::key;

// Subtraction suits these small keys, but 1 - INT_MIN would overflow, so the extreme keys go
// through FindFirstIntKey, which takes no comparer.
int Compare(int a, int b) { return a - b; }

// For the repeated key 3, FindFirst gives the middle index 2, not the lowest, which is
// LowerBound's 1. For the missing 4, the closest forms give the neighbours 3 and 4, the exact ones
// -1.
TEST(BinarySearch, EachSearchAnswersAMissingKeyInItsOwnWay) {
  const struct {
    int key, first, below, above, lower, lowerClosest, upper, upperClosest;
  } cases[] = {
      {0, -1, -1, 0, -1, 0, -1, -1}, {1, 0, 0, 0, 0, 0, 0, 0}, {3, 2, 2, 2, 1, 1, 3, 3},
      {4, -1, 3, 4, -1, 4, -1, 3},   {7, 4, 4, 4, 4, 4, 4, 4}, {8, -1, 4, 5, -1, 5, -1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(FindFirst(kItems, c.key, kKey, Compare), c.first);
    EXPECT_EQ(FindClosest(kItems, 0, 5, c.key, kKey, Compare, true), c.below);
    EXPECT_EQ(FindClosest(kItems, 0, 5, c.key, kKey, Compare, false), c.above);
    EXPECT_EQ(LowerBound(kItems, 0, 5, c.key, kKey, Compare), c.lower);
    EXPECT_EQ(LowerBoundClosest(kItems, 0, 5, c.key, kKey, Compare), c.lowerClosest);
    EXPECT_EQ(UpperBound(kItems, 0, 5, c.key, kKey, Compare), c.upper);
    EXPECT_EQ(UpperBoundClosest(kItems, 0, 5, c.key, kKey, Compare), c.upperClosest);
  }
}

TEST(BinarySearch, SubRanges) {
  // The end is exclusive: 0 to 3 covers indexes 0, 1 and 2, so the last 3 is found at 2.
  EXPECT_EQ(LowerBound(kItems, 2, 5, 3, kKey, Compare), 2);
  EXPECT_EQ(UpperBound(kItems, 0, 3, 3, kKey, Compare), 2);
  EXPECT_EQ(LowerBoundClosest(kItems, 0, 2, 7, kKey, Compare), -1);
  EXPECT_EQ(UpperBound(kItems, 0, 0, 1, kKey, Compare), 0);
  EXPECT_EQ(FindClosest(std::vector<Item>(), 0, 0, 1, kKey, Compare, false), -1);
}

TEST(BinarySearch, BadInputThrowsAndExtremeKeysDoNotOverflow) {
  EXPECT_THROW(LowerBound(kItems, INT_MIN, INT_MAX, 3, kKey, Compare), platform::IndexError);
  EXPECT_THROW(FindClosest(kItems, INT_MIN, INT_MAX, 3, kKey, Compare, true), platform::IndexError);
  EXPECT_THROW(UpperBoundClosest(kItems, -1, -1, 3, kKey, Compare), platform::IndexError);
  EXPECT_THROW(FindFirst(kItems, 3, kKey, static_cast<int (*)(int, int)>(nullptr)),
               platform::NullReferenceError);
  EXPECT_EQ(FindFirstIntKey(std::vector<Item>{{INT_MIN}, {1}, {INT_MAX}}, INT_MIN, kKey), 0);
}

}  // namespace
