/*
 * Checks which trigger contacts the physics step reports, to whom and when, and what casts hit.
 * The main test builds random scenes, works out the meeting pairs by trying all of them with Meet,
 * and compares these with the stays heard in one step. The listeners write either to a string of
 * their own or to a record kept per world, which a test has to empty between steps if it wants to
 * see one step alone. The remaining tests follow single contacts through several steps.
 */
#include "platform/physics/contacts.h"

#include <algorithm>
#include <limits>

#include "platform/math/random.h"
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

// Notes each stay, as its object and the other collider.
using Stay = std::pair<const SceneObject*, const Collider*>;
struct Stays {
  std::vector<Stay> all;
};
struct StayRecorder : Component, ITriggerListener {
  // Two colliders of one object that touch the same other collider give two equal entries, so the
  // number of contacts is checked as well as who met whom.
  void OnTriggerStay(Collider& other) override { PerWorld<Stays>().all.emplace_back(&GetObject(), &other); }
};

// Rounded boxes meet when their cores are no further apart than their radii together. The same sums as the
// engine's, so that they round alike.
bool Meet(const Collider& a, const Collider& b) {
  const Collider::Shape p = a.GetShape(), q = b.GetShape();
  const Vector3 apart = p.core.center - q.core.center;
  // The inner Max gives the distance of the centres along each axis without its sign. Axes on
  // which the cores overlap come out negative and are raised to zero, so that only real gaps count
  // towards the distance.
  const Vector3 gap = Max(Max(apart, -apart) - p.core.extents - q.core.extents, Vector3::Zero());
  // Comparing squares avoids a root and its rounding. Shapes that exactly touch count as meeting.
  return gap.SqrMagnitude() <= (p.radius + q.radius) * (p.radius + q.radius);
}

using Colliders = test::WorldTest;

// Scattered boxes and balls, many of them just touching or just apart, some turned, scaled, with a negative
// radius, far out or not finite: every pair that meets is heard, and no other.
TEST_F(Colliders, EveryPairThatMeetsIsHeardAsIfAllPairsWereTried) {
  frameTime = Time::FixedDelta();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  std::size_t heard = 0;
  for (std::uint64_t round = 0; round < 150; ++round) {
    // The round is the seed, so the round named in a failure can be built again by itself.
    RandomGenerator random(round);
    // At 2e5 neighbouring floats are 1/64 apart, so in every third round the positions are coarse
    // and rounding decides far more of the contacts.
    const Vector3 offset = round % 3 == 0 ? Vector3(1e5f, -3e4f, 2e5f) : Vector3();
    std::vector<Collider*> colliders;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 30; ++i) {
      SceneObject& object = SceneObject::Create("Object");
      objects.push_back(&object);
      object.AddComponent<StayRecorder>();
      Transform& transform = object.GetTransform();
      transform.SetPosition(offset + random.InsideUnitSphere() * 4);
      const bool plain = random.Value() < 0.5f;
      if (!plain) {
        transform.SetRotation(random.Rotation());
        transform.SetLocalScale(Vector3::One() * random.Range(0.5f, 2.0f));
      }
      for (int count = random.Range(1, 3); count > 0; --count) {
        Collider* collider;
        if (random.Value() < 0.5f) {
          auto& box = object.AddComponent<BoxCollider>();
          box.size = {random.Range(0.1f, 2.0f), random.Range(0.1f, 2.0f), random.Range(0.1f, 2.0f)};
          collider = &box;
        } else {
          auto& ball = object.AddComponent<SphereCollider>();
          ball.radius = random.Range(0.05f, 1.0f) * (random.Value() < 0.1f ? -1 : 1);
          collider = &ball;
        }
        collider->isTrigger = true;
        colliders.push_back(collider);
      }
      // Set against an earlier one so that they touch to within a few steps of rounding.
      if (plain && i > 0 && random.Value() < 0.6f) {
        // The upper bound of an integer range is left out, so this picks any collider but the
        // newest, which is the one to be set against it. As i > 0 there are at least two to choose
        // from.
        const Collider& other = *colliders[random.Range(0, static_cast<int>(colliders.size()) - 1)];
        const Collider::Shape there = other.GetShape(), here = colliders.back()->GetShape();
        const int axis = random.Range(0, 3);
        Vector3 step;
        // 1.2e-7 is about one step of a float near 1, so the distance ends up between three steps
        // short of touching and three steps beyond.
        step[axis] = (there.core.extents[axis] + here.core.extents[axis] + there.radius + here.radius) *
                     (1 + 1.2e-7f * static_cast<float>(random.Range(-3, 4)));
        // Moves the object so that the newest collider's centre lands on the other's, shifted by
        // step. The centres then agree on the other two axes, and the gap along the chosen one
        // decides alone. This relies on the object being neither turned nor scaled, as the shape
        // was read before the move.
        transform.SetPosition(transform.Position() - here.core.center + there.core.center + step);
      }
    }
    if (round % 5 == 4) objects[round % 30]->GetTransform().SetPosition(Vector3(kNaN, 0, 0));
    if (round % 7 == 6) {
      // The two objects lie 6e38 apart, which is more than a float can hold, so their distance
      // overflows to infinity.
      objects[round % 29]->GetTransform().SetPosition(Vector3(0, 0, 3e38f));
      objects[round % 29 + 1]->GetTransform().SetPosition(Vector3(0, 0, -3e38f));
    }

    // Each pair is measured once, in the order in which they were enabled, as rounding may tell the two
    // orders apart.
    std::vector<Stay> expected;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      for (std::size_t j = i + 1; j < colliders.size(); ++j) {
        const Collider &a = *colliders[i], &b = *colliders[j];
        // Colliders of one object never count as a contact with each other.
        if (&a.GetObject() == &b.GetObject() || !Meet(a, b)) continue;
        expected.emplace_back(&a.GetObject(), &b);
        expected.emplace_back(&b.GetObject(), &a);
      }
    }
    // Stays of the previous round name objects that are destroyed by now, so they have to go
    // before the step.
    PerWorld<Stays>().all.clear();
    Step();
    std::vector<Stay>& stays = PerWorld<Stays>().all;
    // The order in which contacts are heard is left open, so both lists are sorted before they are
    // compared.
    std::ranges::sort(stays);
    std::ranges::sort(expected);
    ASSERT_EQ(stays, expected) << "in round " << round;
    heard += stays.size();
    // The objects go at once, so that the next round starts without them.
    for (SceneObject* object : objects) DestroyImmediate(object);
  }
  // Guards against scenes in which hardly anything meets, where the comparison would prove little:
  // more than 30 stays a round are needed on average.
  EXPECT_GT(heard, 150u * 30);
}

struct Heard {
  std::string text;
};
// Notes each stay as its name; the first one also adds another.
struct NamedSensor : Component, ITriggerListener {
  void OnTriggerStay(Collider&) override {
    PerWorld<Heard>().text += name + " ";
    // The name is tested first, so the flag is set on the first sensor alone, and its second stay
    // adds nothing more.
    if (name == "first" && !std::exchange(added, true))
      GetObject().AddComponent<NamedSensor>().name = "added";
  }
  std::string name;
  bool added = false;
};

TEST_F(Colliders, ListenersThatComeAndGoAreHeardFromTheNextStepOrAtOnceWhenAHookAddsThem) {
  frameTime = Time::FixedDelta();
  BoxCollider& box = Add<BoxCollider>();
  box.isTrigger = true;
  Add<SphereCollider>();
  SceneObject& object = box.GetObject();
  object.AddComponent<NamedSensor>().name = "plain";
  Step();
  EXPECT_EQ(std::exchange(PerWorld<Heard>().text, {}), "plain ");
  object.AddComponent<NamedSensor>().name = "first";
  Step();
  // The sensor added between the steps is heard in this step, and so is the one that it adds from
  // within its own hook.
  EXPECT_EQ(std::exchange(PerWorld<Heard>().text, {}), "plain first added ");
  Step();
  EXPECT_EQ(std::exchange(PerWorld<Heard>().text, {}), "plain first added ");
  // The first sensor found is the one named plain, and it is silent from the next step on.
  DestroyImmediate(object.GetComponent<NamedSensor>());
  Step();
  EXPECT_EQ(std::exchange(PerWorld<Heard>().text, {}), "first added ");
}

TEST_F(Colliders, ATriggerThatLeavesSendsAnExitAndOneSwitchedOffSendsNone) {
  frameTime = Time::FixedDelta();
  BoxCollider& box = Add<BoxCollider>();
  box.isTrigger = true;
  Sensor& sensor = box.GetObject().AddComponent<Sensor>();
  SphereCollider& ball = Add<SphereCollider>();
  // The box reaches 0.5 from its centre, so at 0.9 the gap to the ball's centre is 0.4 and they
  // touch. At (0.9, 0.9) the gap runs across the corner and is about 0.57, more than the ball's
  // radius, which gives the exit. The last place brings it back in, with an enter and a stay in
  // the same step.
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
  // The mask holds layer 2 alone, so the cast passes the ball. It stops when the sphere's rim
  // meets the box's top: 5 - 0.5 - 0.25 = 4.25, which a length of 4 doesn't reach.
  EXPECT_FLOAT_EQ(Physics::SphereCast(down, 0.25f, 5, {1 << 2}).value().distance, 4.25f);
  EXPECT_FALSE(Physics::SphereCast(down, 0.25f, 4, {1 << 2}));
}

}  // namespace
