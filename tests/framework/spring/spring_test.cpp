/*
 * Compares the springs with a brute-force numerical integration, first as bare value objects and
 * then as components that move a transform frame by frame. The component tests rely on two timing
 * rules: SpringTo takes one step at once, and later frames continue from there. Their expected
 * numbers follow from damping 26, mass 1 and stiffness 169, which is critical damping with an
 * angular frequency of 13.
 */
#include <gmock/gmock.h>

#include "framework/register.h"
#include "framework/spring/nudger.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;

// Newton's law in steps of a microsecond.
struct Integrator {
  // Velocity is updated first and the new velocity then moves the value, which keeps an undamped
  // oscillation from gaining energy. Rounding the step count matters because 0.03 / 1e-6 may land
  // just below 30000 and would lose a step if truncated.
  void Advance(double seconds) {
    constexpr double kStep = 1e-6;
    for (long steps = std::lround(seconds / kStep); steps > 0; --steps) {
      velocity += (stiffness * (target - value) - damping * velocity) / mass * kStep;
      value += velocity * kStep;
    }
  }
  double damping, mass, stiffness, value = 2, velocity = -7, target = 5;
};

TEST(Spring, AgreesWithNumericalIntegrationAcrossARetarget) {
  // Damping squared against 4 * mass * stiffness decides the kind of motion. The first row is
  // critical (676 = 676), 10 oscillates, 40 creeps and 26.01 lies just past critical, where a
  // closed formula can lose precision. Zero stiffness leaves pure friction, or steady drift when
  // damping is zero too.
  const Integrator cases[] = {{26, 1, 169},    {10, 1, 169},   {40, 1, 169}, {0, 1, 500}, {26, 3, 169},
                              {26.01, 1, 169}, {100, 0.5, 20}, {26, 1, 0},   {0, 1, 0}};
  for (Integrator reference : cases) {
    SCOPED_TRACE(testing::Message() << reference.damping << " " << reference.mass << " "
                                    << reference.stiffness);
    SpringFloat spring;
    spring.SetDamping(reference.damping);
    spring.SetMass(reference.mass);
    spring.SetStiffness(reference.stiffness);
    spring.SetCurrentValue(reference.value);
    spring.UpdateEndValue(reference.target, reference.velocity);
    for (int step = 0; step < 20; ++step) {
      // After 0.12 s the target jumps to -1 while value and velocity carry on, so the spring must
      // start its new motion from its current state.
      if (step == 4) spring.UpdateEndValue(reference.target = -1);
      reference.Advance(0.03);
      ASSERT_NEAR(spring.Evaluate(0.03f), reference.value, 1e-3);
      ASSERT_NEAR(spring.CurrentVelocity(), reference.velocity, 1e-2);
    }
  }
}

TEST(Spring, AVectorSpringPassesOnEverythingButItsMass) {
  SpringVector3 spring;
  spring.SetDamping(10);
  spring.SetStiffness(300);
  spring.SetMass(50);
  spring.UpdateEndValue({1, 2, 3}, {-4, 5, 6});
  const Vector3 value = spring.Evaluate(0.1f);
  for (int axis = 0; axis < 3; ++axis) {
    // The reference keeps mass 1 although the vector spring was given 50, because the vector
    // spring does not pass its mass on to its axes.
    Integrator reference{10, 1, 300, 0, Vector3(-4, 5, 6)[axis], axis + 1.0};
    reference.Advance(0.1);
    EXPECT_NEAR(value[axis], reference.value, 1e-3);
  }
}

class SpringComponentTest : public test::WorldTest {
 protected:
  SpringComponentTest() { RegisterFramework(); }
  void SetUp() override {
    options.runStartupHooks = true;
    Boot();
    Step();
  }
};

TEST_F(SpringComponentTest, EachDrivesItsOwnPropertyAndLetsGoOnArrival) {
  Transform& parent = SceneObject::Create("Parent").GetTransform();
  // A moved and turned parent makes world and local readings differ, so a component that drives
  // the wrong one is noticed.
  parent.SetPosition({3.3f, 1, 7});
  parent.SetEulerAngles({10, 20, 30});
  const struct {
    std::string type;
    Vector3 (Transform::*get)() const;
    Vector3 target;
  } cases[] = {{"SpringPosition2DComponent", &Transform::Position, {4, 2, 0}},
               {"SpringPosition3DComponent", &Transform::Position, {0.1f, 2, 3}},
               {"SpringLocalPosition2DComponent", &Transform::LocalPosition, {4, 2, 0}},
               {"SpringLocalPosition3DComponent", &Transform::LocalPosition, {4, 2, 3}},
               {"SpringLocalScaleComponent", &Transform::LocalScale, {4, 2, 3}},
               {"SpringRotationComponent", &Transform::EulerAngles, {40, 100, 60}}};
  for (const auto& [type, get, target] : cases) {
    SCOPED_TRACE(type);
    Transform& transform = Spawn(R"({"components": {")" + type + R"(": {}}})", &parent).GetTransform();
    const Vector3 start = (transform.*get)();
    // A component is driven through whichever SpringTo interface it implements; the lookup for the
    // other size comes back empty and is skipped.
    if (const auto flat = transform.GetComponent<ISpringTo<Vector2>>()) flat->SpringTo(Vector2(target));
    if (const auto solid = transform.GetComponent<ISpringTo<Vector3>>()) solid->SpringTo(target);
    Step(11);  // With the step taken at once, 0.2 s.
    // At critical damping the covered share is 1 - (1 + 13t) * e^(-13t). With t = 0.2 that is 1 -
    // 3.6 * 0.0743 = 0.7326.
    EXPECT_NEAR((transform.*get)().x, Lerp(start.x, target.x, 0.7326f), 5e-3f);
    RunFor(6);
    // The distance covers three axes, so a 2D spring must also end with z near the 0 in its row.
    EXPECT_LT(Distance((transform.*get)(), target), 0.1f);

    // Once the spring has arrived, values set by hand must stay. A component that still wrote its
    // property would pull them back during the next two steps.
    transform.SetLocalPosition({9, 9, 9});
    transform.SetLocalScale({9, 9, 9});
    transform.SetLocalRotation({});
    const Vector3 placed = (transform.*get)();
    Step(2);
    EXPECT_EQ((transform.*get)(), placed);
  }
}

TEST_F(SpringComponentTest, ARetargetAndANudgeBendTheRunningMotion) {
  auto& spring = Add<SpringPosition3DComponent>();
  Integrator reference{26, 1, 169, 0, 0, 1};
  spring.SpringTo({1, 0, 0});
  Step(5);
  // Five frames plus the step that SpringTo takes at once make six. The retarget below adds one
  // more in the same way, while a nudge to a running spring adds velocity but no step.
  reference.Advance(6 * frameTime);
  spring.SpringTo({-2, 0, 0});
  reference.target = -2;
  reference.Advance(frameTime);
  spring.Nudge({30, 0, 0});
  reference.velocity += 30;
  Step(6);
  reference.Advance(6 * frameTime);
  EXPECT_NEAR(spring.GetTransform().Position().x, reference.value, 1e-3);
}

TEST_F(SpringComponentTest, RotationTurnsTheLongWayAndInterruptsTheOthersWhichCanStillBeNudged) {
  auto& position = Add<SpringPosition2DComponent>();
  auto& rotation = position.GetObject().AddComponent<SpringRotationComponent>();
  Transform& transform = position.GetTransform();
  transform.SetEulerAngles({0, 0, 350});
  position.SpringTo({10, 0});
  Step(3);
  rotation.SpringTo(Quaternion::Euler(0, 0, 10));
  const Vector3 interrupted = transform.Position();
  Step(11);
  // From 350 to 10 the rotation runs down through 340 degrees instead of up through 20, so after
  // 0.2 s it stands near 100.9.
  EXPECT_NEAR(transform.EulerAngles().z, 350 - 340 * 0.7326f, 0.1f);
  EXPECT_EQ(transform.Position(), interrupted);

  position.Nudge({0, 20});
  Step(3);
  // A resting critical spring kicked to velocity v peaks at v / (13e) after 1/13 s, so 20 gives
  // 0.566. The curve is flat there, and the tolerance absorbs the distance to the nearest frame.
  EXPECT_NEAR(transform.Position().y, 0.566f, 0.01f);
  RunFor(3);
  // The nudge swings around the place of the interruption and does not resume the old trip to x =
  // 10.
  EXPECT_LT(Distance(transform.Position(), interrupted), 1e-4f);

  rotation.Nudge(Vector3(0, 0, 200));
  Step(3);
  // The same peak formula gives 200 / (13e) = 5.66 on top of the settled angle of 10.
  EXPECT_NEAR(transform.EulerAngles().z, 15.66f, 0.1f);
  Destroy(&rotation);  // In mid-swing.
  // Nothing is asserted here; the frames merely have to run without the destroyed component.
  Step(3);
}

TEST_F(SpringComponentTest, WithoutStiffnessItCoasts) {
  auto& spring = Add<SpringLocalScaleComponent>();
  // With no pull back, friction alone stops the motion after velocity * mass / damping = 26 / 26 =
  // 1, which takes the scale from 1 to 2.
  spring.stiffness = 0;
  spring.Nudge({26, 0, 0});
  RunFor(1);
  EXPECT_LT(Distance(spring.GetTransform().LocalScale(), {2, 1, 1}), 1e-4f);
}

TEST_F(SpringComponentTest, NudgersKickASpringOfTheirOwnSizeAtIntervals) {
  const Transform& transform = Spawn(R"({"components": {
      "SpringPosition3DComponent": {},
      "Vector2Nudger": {"nudgeable": "@.", "autoNudge": true, "frequency": [0.1, 0.1]},
      "Vector3Nudger": {"nudgeable": "@.", "autoNudge": true, "frequency": [2, 2]}}})")
                                   .GetTransform();
  // The 2D nudger is due every 0.1 s but does not fit a 3D spring. If it did kick, x would pass
  // 0.1 long before the 3D nudger's first turn at 2 s.
  for (const double due : {2.0, 4.0}) {
    ASSERT_TRUE(RunUntil([&] { return transform.Position().x > 0.1f; }));
    EXPECT_NEAR(Time::Now(), due, 0.06);
    // Lets the kick die away, so that the next wait sees a new crossing and not the old one.
    RunFor(1);
  }
}

}  // namespace
}  // namespace Vandrel
