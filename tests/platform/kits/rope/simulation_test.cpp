/*
 * Exercises the rope simulation without a scene, by moving rope tails along straight paths and
 * advancing in small frames. The helpers build the situations: Carry drags a tail, Replant lifts
 * it over other ropes, and Twisted braids two ropes by swapping their tails. The tests then look
 * at contacts, crossings and particle positions to see that ropes do not pass through each other
 * or through bolts, that they come to rest, and that results do not depend on the frame rate.
 */
#include "platform/kits/rope/simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/kits/rope/crossings.h"

namespace platform::rope {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kTouching = 0.01f;
constexpr Vector3 kLift(0, 1.1f, 0);

void Wait(Simulation& simulation, float seconds, float frame = kFrame) {
  // The time is rounded to whole frames: 0.05 seconds at the default rate makes 3 calls.
  for (long i = std::lround(seconds / frame); i > 0; i--) simulation.Advance(frame);
}

// Moves a rope's tail in a straight line at 60 frames a second.
void Carry(Simulation& simulation, int rope, Vector3 to, float speed) {
  const Vector3 from = simulation.Anchor(rope, End::Tail);
  // Rounding up keeps the speed at or below the one asked for, and the last step lands on the
  // target. If the tail is already there, no frame is advanced at all.
  const int frames = static_cast<int>(std::ceil((to - from).Magnitude() / speed / kFrame));
  for (int i = 1; i <= frames; i++) {
    simulation.MoveAnchor(rope, End::Tail, Lerp(from, to, static_cast<float>(i) / frames));
    simulation.Advance(kFrame);
  }
}

// Lifts the tail, carries it across and sets it down. The speed applies to the sideways part
// alone, so a fast replant still rises and lands at 11 units a second.
void Replant(Simulation& simulation, int rope, Vector3 to, float speed = 11) {
  Carry(simulation, rope, simulation.Anchor(rope, End::Tail) + kLift, 11);
  Carry(simulation, rope, to + kLift, speed);
  Carry(simulation, rope, to, 11);
}

bool Touch(std::span<const Contact> contacts) {
  // A listed contact may still have a gap, so the distance decides whether the pair counts as
  // touching.
  return std::any_of(contacts.begin(), contacts.end(),
                     [](const Contact& c) { return c.distance <= kTouching; });
}

std::vector<Vector3> Positions(const Simulation& simulation) {
  std::vector<Vector3> positions;
  // The first particle of the rope after the last one is the end of the range, so this visits the
  // particles of each rope in order.
  for (int i = 0; i < Simulation::FirstParticle(simulation.RopeCount()); i++) {
    positions.push_back(simulation.Position(i));
  }
  return positions;
}

// Two ropes whose tails have changed places `turns` times, each time with the left one over the right.
Simulation Twisted(int turns) {
  Simulation simulation;
  simulation.AddRope({-1, 0, -3}, {-1, 0, 1});
  simulation.AddRope({1, 0, -3}, {1, 0, 1});
  for (int turn = 0; turn < turns; turn++) {
    // The rope now on the left is parked out of the way at x = 2, the other takes its place, and
    // then it comes back to the right. On turn 0 that is rope 0, on turn 1 rope 1, so the twist
    // builds up in one direction.
    Replant(simulation, turn % 2, {2, 0, 2});
    Replant(simulation, 1 - turn % 2, {-1, 0, 1});
    Replant(simulation, turn % 2, {1, 0, 1});
  }
  return simulation;
}

TEST(RopeSimulation, ATwistHoldsHoweverHardItIsPulled) {
  for (const float speed : {5.0f, 30.0f, 75.0f, 1000.0f}) {
    SCOPED_TRACE(speed);
    Simulation simulation = Twisted(4);
    Wait(simulation, 1);
    const int twist = SumOfCrossingSigns(simulation, 0, 1);
    // Four swaps give four crossings of one sign. Which sign it is does not matter, but it must be
    // the same after the pulling.
    ASSERT_EQ(std::abs(twist), 4);

    // The tails keep to their own sides, so only a rope passing through the other could change the sum.
    Carry(simulation, 1, {2.5f, 0, 3.5f}, speed);
    for (int shake = 0; shake < 6; shake++) {
      // Each shake drags the tail far out, drops it back past the twist, and lifts it there, which
      // pulls the ropes hard against each other.
      for (const Vector3 to : {Vector3(-2.5f, 1.1f, 3.5f), Vector3(-2.5f, 0, -1), Vector3(-2.5f, 1.1f, -1)}) {
        Carry(simulation, 0, to, speed);
      }
    }
    Carry(simulation, 0, {-2, 0, 3}, speed);
    Wait(simulation, 2);
    EXPECT_EQ(SumOfCrossingSigns(simulation, 0, 1), twist);
    EXPECT_TRUE(Touch(simulation.RopeContacts()));
  }
}

TEST(RopeSimulation, ARopeWrapsRoundABoltAndDoesNotCutThroughIt) {
  for (const float speed : {5.0f, 75.0f}) {
    SCOPED_TRACE(speed);
    Simulation simulation;
    // A far-off bolt comes first, so that a contact naming the wrong bolt would be noticed below.
    simulation.AddBolt({9, 0, 9});
    const int bolt = simulation.AddBolt({0, 0, 0});
    simulation.AddRope({-1, 0, -3}, {-1, 0, 3});
    // The tail goes round the far side of the bolt and back to z = -3, level with the head,
    // leaving the rope hooked over the bolt.
    for (const Vector3 to : {Vector3(2, 0, 3), Vector3(2, 0, -3), Vector3(1, 0, -3)})
      Carry(simulation, 0, to, speed);
    Wait(simulation, 2);

    const auto positions = Positions(simulation);
    const float farthest =
        std::max_element(positions.begin(), positions.end(), [](auto a, auto b) { return a.z < b.z; })->z;
    // The rope's centre line is held off the bolt's centre by both radii, which is as far in z as
    // a taut loop reaches. A rope that had cut through would lie near z = -3.
    EXPECT_NEAR(farthest, kBoltRadius + kRopeRadius, 0.05f);
    ASSERT_TRUE(Touch(simulation.BoltContacts()));
    EXPECT_EQ(simulation.BoltContacts()[0].bodyB, bolt);

    simulation.SetBoltActive(bolt, false);
    Wait(simulation, 1);
    // Without the bolt the rope pulls straight between its ends, both at z = -3. This also shows
    // that switching a bolt off wakes a resting rope.
    EXPECT_NEAR(simulation.Position(kParticlesPerRope / 2).z, -3, 0.01f);
  }
}

TEST(RopeSimulation, ARopeSetDownAcrossAnotherTouchesItAtOnceAndKeepsTouching) {
  for (const float crossingAt : {-2.0f, 0.0f, 2.0f}) {
    for (const float speed : {5.0f, 75.0f}) {
      SCOPED_TRACE(testing::Message() << crossingAt << " at " << speed);
      Simulation simulation;
      simulation.AddRope({-2, 0, crossingAt}, {2, 0, crossingAt});
      simulation.AddRope({0, 0, -3}, {1, 0, -3});
      Replant(simulation, 1, {0, 0, 3}, speed);
      // Three frames are all the rope gets to fall into contact. From then on the touch may not
      // flicker in any frame.
      Wait(simulation, 0.05f);
      for (int frame = 0; frame < 120; frame++) {
        ASSERT_TRUE(Touch(simulation.RopeContacts())) << frame;
        simulation.Advance(kFrame);
      }
      EXPECT_TRUE(simulation.IsAsleep());
      // A positive rise means rope 1 lies over rope 0, the side from which it was set down.
      EXPECT_GT(FindCrossings(simulation, 1, 0).at(0).rise, kRopeRadius);
    }
  }
}

TEST(RopeSimulation, APostSetDownExactlyOnARopeDoesNotTrapIt) {
  Simulation simulation;
  simulation.AddRope({-2, 0, 0}, {2, 0, 0});
  // Its tail is about to be set down on the exact middle of rope 0, where no side is the obvious
  // one to be pushed out to.
  simulation.AddRope({0, 0, 3}, {0, 0, 2});
  Replant(simulation, 1, {0, 0, 0});
  Wait(simulation, 2);
  EXPECT_TRUE(simulation.IsAsleep());
  const Vector3 post(0, kEndHeight - kPostDrop, 0);
  // The middle of the rope must end up resting against the post's surface, not inside it.
  EXPECT_NEAR((simulation.Position(kParticlesPerRope / 2) - post).Magnitude(), kPostRadius + kRopeRadius,
              0.02f);
}

TEST(RopeSimulation, ARopeWhippedOverItselfReportsNothing) {
  Simulation simulation;
  simulation.AddRope({0, 0, 0}, {0, 0, 3});
  for (const Vector3 to : {Vector3(2, 0, 1), Vector3(-2, 0, 1), Vector3(0, 0, 0), Vector3(0, 0, -1)}) {
    Carry(simulation, 0, to, 75);
    // With a single rope, any contact listed here would be between the rope and itself.
    EXPECT_TRUE(simulation.RopeContacts().empty());
  }
}

TEST(RopeSimulation, ASettledShapeWrittenIntoANewSimulationTouchesBeforeAnyStepAndStaysStill) {
  Simulation original = Twisted(3);
  Wait(original, 3);
  ASSERT_TRUE(original.IsAsleep());
  const auto shape = Positions(original);

  Simulation restored;
  // These ends are placeholders. The loop below overwrites all particles, and the restored shape
  // has to hold even though the ropes were added elsewhere.
  for (int rope = 0; rope < 2; rope++) restored.AddRope({0, 0, 0}, {1, 0, 0});
  for (int i = 0; i < std::ssize(shape); i++) restored.SetPosition(i, shape[i]);
  // Advancing by zero refreshes the contacts without letting the ropes move.
  restored.Advance(0);
  EXPECT_TRUE(Touch(restored.RopeContacts()));

  // Five frames of two seconds each, to show that very long frames do not disturb a shape at rest.
  Wait(restored, 10, 2);
  EXPECT_TRUE(restored.IsAsleep());
  EXPECT_TRUE(Touch(restored.RopeContacts()));
  for (int i = 0; i < std::ssize(shape); i++) EXPECT_LT((restored.Position(i) - shape[i]).Magnitude(), 0.01f);

  restored.SetRopeActive(0, false);
  restored.Advance(0);
  EXPECT_TRUE(restored.RopeContacts().empty());
}

TEST(RopeSimulation, TheFrameRateDoesNotChangeOneBit) {
  const Simulation swinging = Twisted(2);
  Simulation reference = swinging;
  Wait(reference, 0.2f);
  // Guards the test itself: if the ropes were already at rest, equal positions at each rate would
  // prove nothing.
  ASSERT_NE(Positions(reference), Positions(swinging));
  // At each of these rates 0.2 seconds is a whole number of frames, from 3 at 15 to 200 at 1000,
  // so the same time passes in each run.
  for (const float rate : {15.0f, 30.0f, 125.0f, 240.0f, 1000.0f}) {
    Simulation simulation = swinging;
    Wait(simulation, 0.2f, 1 / rate);
    EXPECT_EQ(Positions(simulation), Positions(reference)) << rate;
  }
}

TEST(RopeSimulation, BadInputIsRefusedAndOverlappingRopesComeApart) {
  Simulation simulation;
  // All three ropes start on top of each other, and the last has no length at all.
  for (int rope = 0; rope < 3; rope++) simulation.AddRope({0, 0, 0}, {0, 0, rope == 2 ? 0.0f : 2.0f});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(simulation.SetPosition(0, {nan, 0, 0}), ArgumentError);
  EXPECT_THROW(simulation.SetVelocity(0, {0, 1e30f, 0}), ArgumentError);
  EXPECT_THROW(simulation.Position(3 * kParticlesPerRope), IndexError);
  EXPECT_THROW(simulation.MoveAnchor(-1, End::Head, {}), IndexError);

  // Unlike the setters above, a frame time that is not a number does not throw, and it must not
  // spoil the positions that follow.
  simulation.Advance(nan);
  // This speed is huge but accepted, so the simulation has to contain it: after a second no
  // particle may be 4 units from the origin.
  simulation.SetVelocity(5, {1e6f, 0, 0});
  Wait(simulation, 1);
  for (const Vector3& position : Positions(simulation)) EXPECT_LT(position.Magnitude(), 4);
  EXPECT_GT((simulation.Position(16) - simulation.Position(kParticlesPerRope + 16)).Magnitude(), kRopeRadius);
}

}  // namespace
}  // namespace platform::rope
