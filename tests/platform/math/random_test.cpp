/*
 * Checks the seeded random generator, from its raw bits up to ranges, shuffles and points in
 * shapes. Each test uses a fixed seed, so the statistical checks give the same result on each run
 * and their tolerances cannot fail by chance.
 */
#include "platform/math/random.h"

#include <climits>
#include <map>
#include <string>

#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using test::Near;
using testing::ElementsAre;
using testing::Key;

// Anything generated from a seed changes if these do.
TEST(RandomGenerator, IsSplitMix64) {
  RandomGenerator random(0);
  EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAF);
  EXPECT_EQ(random.NextBits(), 0x6E789E6AA1B965F4);
}

TEST(RandomGenerator, IntegerRangesLeaveOutTheirSecondEnd) {
  RandomGenerator random(4);
  std::map<int, int> upward, downward;
  for (int i = 0; i < 200; ++i) {
    ++upward[random.Range(-1, 2)];
    // The first argument is the one that can be drawn, even when it is the larger: from 2 down to
    // -1 gives 2, 1 and 0.
    ++downward[random.Range(2, -1)];
    // The width of this range does not fit in an int, so computing it in int would overflow.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  }
  EXPECT_THAT(upward, ElementsAre(Key(-1), Key(0), Key(1)));
  EXPECT_THAT(downward, ElementsAre(Key(0), Key(1), Key(2)));
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(RandomGenerator, ShufflesIntoEveryOrderAlike) {
  RandomGenerator random(5);
  std::map<std::string, int> orders;
  for (int i = 0; i < 12000; ++i) {
    std::string letters = "abc";
    random.Shuffle(letters);
    ++orders[letters];
  }
  ASSERT_EQ(orders.size(), 6u);
  // 12000 shuffles over 6 orders make 2000 each. Chance alone gives a spread of about 41, so 150
  // is generous but still catches a biased shuffle.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 2000, 150) << order;
}

TEST(RandomGenerator, ShapesHaveTheMomentsOfUniformOnes) {
  constexpr int kDraws = 20000;
  RandomGenerator random(6);
  Vector3 sphereFourthPowers, turnedFourthPowers;
  float circleSquares = 0;
  float ballSquares = 0;
  // Squares would not do on the sphere: points crowded towards a cube's corners also average 1/3
  // per axis. The fourth powers average 1/5 if the points are uniform.
  const auto fourthPowers = [](Vector3 v) { return Scale(Scale(v, v), Scale(v, v)); };
  for (int i = 0; i < kDraws; ++i) {
    circleSquares += random.InsideUnitCircle().SqrMagnitude();
    ballSquares += random.InsideUnitSphere().SqrMagnitude();
    sphereFourthPowers += fourthPowers(random.OnUnitSphere());
    turnedFourthPowers += fourthPowers(random.Rotation() * Vector3::Up());
  }
  // The mean squared radius is 1/2 for an even disc and 3/5 for an even ball. Drawing the radius
  // uniformly would give 1/3 for both.
  EXPECT_NEAR(circleSquares / kDraws, 0.5f, 0.01f);
  EXPECT_NEAR(ballSquares / kDraws, 0.6f, 0.01f);
  EXPECT_THAT(sphereFourthPowers / kDraws, Near(Vector3::One() / 5, 0.01f));
  EXPECT_THAT(turnedFourthPowers / kDraws, Near(Vector3::One() / 5, 0.01f));
}

}  // namespace
