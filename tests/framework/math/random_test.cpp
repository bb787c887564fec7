/*
 * Checks random draws against a seeded twin generator and by their averages, then the weighted
 * choice of MagicBag. Fixed seeds keep the statistical tests repeatable.
 */
#include "framework/math/random.h"

#include <array>

#include "framework/math/magic_bag.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace Vandrel;
using test::Near;

TEST(Random, DrawsFromTheEngineInComponentOrder) {
  platform::Random::Seed(8);
  platform::RandomGenerator twin(8);
  const Vector3 point = Random::InUnitCube();
  for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(point[axis], twin.Value());
}

TEST(Random, DirectionsHaveLengthOneAndNoBias) {
  platform::Random::Seed(9);
  Vector3 sum;
  for (int i = 0; i < 4000; ++i) {
    const Vector3 drawn(Random::Direction2D(), Random::Direction1D());
    // The first two components form a unit vector and the third is 1 or -1, so the squared length
    // is 1 + 1 = 2.
    ASSERT_NEAR(drawn.SqrMagnitude(), 2, 1e-5f);
    sum += drawn;
  }
  EXPECT_THAT(sum / 4000, Near(Vector3::Zero(), 0.06f));
}

TEST(MagicBag, TakesInProportionToTheWeights) {
  struct Prize {
    float weight;
  };
  const Prize prizes[] = {{1}, {0}, {6}, {3}};
  const MagicBag bag(prizes, &Prize::weight);
  platform::Random::Seed(10);
  std::array<int, 4> counts{};
  for (int i = 0; i < 10000; ++i) ++counts.at(bag.Take());
  // The weights add up to 10, so weight 6 expects 6000 of the 10000 draws, give or take 480.
  // Weight 0 has no tolerance and must never be taken.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(counts[i], prizes[i].weight * 1000, prizes[i].weight * 80);
}

TEST(MagicBag, ADrawOnAnEdgeGoesToTheEntryProbedFirst) {
  const struct {
    std::vector<float> weights;
    float draw;
    int index;
  } cases[] = {
      {{1, 1, 1, 1}, 1, 1}, {{1, 1, 1, 1}, 2, 1}, {{1, 1, 1, 1}, 3, 2},
      {{1, 1, 1, 1}, 4, 3}, {{2, 0, 2}, 2, 1},    {{0, 0, 0, 0}, 0, 1},
      {{1, 1, 1}, 0.5f, 0}, {{5}, 3, 0},          {{}, 0, -1},
  };
  for (const auto& [weights, draw, index] : cases) {
    EXPECT_EQ(MagicBag(weights).IndexAt(draw), index) << testing::PrintToString(weights) << " at " << draw;
  }
}

}  // namespace
