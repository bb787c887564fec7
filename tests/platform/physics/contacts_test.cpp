#include "platform/physics/contacts.h"

#include "platform/physics/queries.h"
#include "tests/support/world_test.h"

using namespace platform;

namespace {

struct Sensor : Component, ITriggerListener {
  void OnTriggerEnter(Collider&) override { heard += "enter "; }
  void OnTriggerStay(Collider&) override { heard += "stay "; }
  void OnTriggerExit(Collider&) override { heard += "exit "; }
  std::string heard;
};

using Colliders = test::WorldTest;

TEST_F(Colliders, ATriggerThatLeavesSendsAnExitAndOneSwitchedOffSendsNone) {
  frameTime = Time::FixedDelta();
  BoxCollider& box = Add<BoxCollider>();
  box.isTrigger = true;
  Sensor& sensor = box.GetObject().AddComponent<Sensor>();
  SphereCollider& ball = Add<SphereCollider>();
  for (const Vector3 place : {Vector3(0.9f, 0, 0), Vector3(0.9f, 0, 0), Vector3(0.9f, 0.9f, 0), Vector3()}) {
    ball.GetTransform().SetPosition(place);
    Step();
  }
  ball.SetEnabled(false);
  Step();
  EXPECT_EQ(sensor.heard, "enter stay stay exit enter stay ");
}

TEST_F(Colliders, ACastFindsTheNearestOnItsLayersWithinItsLength) {
  BoxCollider& box = Add<BoxCollider>();
  box.GetObject().layer = 2;
  SphereCollider& ball = Add<SphereCollider>();
  ball.center = {0, 2, 0};
  const Ray down({0, 5, 0}, Vector3::Down());
  EXPECT_EQ(Physics::Raycast(down).value().collider, &ball);
  EXPECT_FLOAT_EQ(Physics::SphereCast(down, 0.25f, 5, {1 << 2}).value().distance, 4.25f);
  EXPECT_FALSE(Physics::SphereCast(down, 0.25f, 4, {1 << 2}));
}

}  // namespace
