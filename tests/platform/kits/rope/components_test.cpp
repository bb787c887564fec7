/*
 * Runs the rope components in a live scene: a solver with two ropes and a bolt, whose contacts
 * reach a listening component through the solver's events. The listener gathers names while the
 * solver reports and publishes them in its own per-frame hook, so the tests can tell whether
 * contacts arrived before the hooks ran. Other tests cover disabling, destroying, redrawing after
 * a late move, and a rope with no solver.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/kits/rope/rope_actor.h"
#include "platform/kits/rope/rope_collider.h"
#include "tests/support/world_test.h"

namespace platform::rope {
namespace {

// Notes who was reported in touch by the time of its per-frame hook.
class Watcher : public Component {
 public:
  // Holds the contacts of the latest frame alone, as names joined by a plus sign.
  std::set<std::string> touching;

 private:
  void OnCreate() override {
    RopeSolver* solver = GetComponent<RopeSolver>();
    // Contacts name simplices, so a name is found by going from simplex to particle to the actor
    // that owns it.
    const auto rope = [solver](int simplex) {
      return solver->ActorOfParticle(solver->ParticleOfSimplex(simplex))->Name();
    };
    solver->onParticleCollision += {this, [=, this](RopeSolver::Contacts contacts) {
                                      for (const Contact& contact : contacts)
                                        reported_.insert(rope(contact.bodyA) + "+" + rope(contact.bodyB));
                                    }};
    solver->onCollision +=
        {this, [=, this](RopeSolver::Contacts contacts) {
           for (const Contact& contact : contacts)
             reported_.insert(rope(contact.bodyA) + "+" + solver->ColliderAt(contact.bodyB)->Name());
         }};
  }
  // Taking the set and leaving an empty one means a pair that is no longer reported drops out on
  // the next frame.
  void OnStep() override { touching = std::exchange(reported_, {}); }

  std::set<std::string> reported_;
};

class RopeComponents : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Rope A runs along x at z = 0, and B crosses it at x = -1, a little higher. The bolt sits
    // beside A at x = 1, two units away from B, so A+B and A+Bolt are the pairs to expect.
    root = Spawn(R"({"components": {"RopeSolver": {}}, "children": [
      {"name": "Bolt", "components": {"Transform": {"localPosition": [1, 0, 0.3]}, "RopeCollider": {}}},
      {"name": "A", "components": {"RopeActor": {"head": "@Head", "tail": "@Tail"}}, "children": [
        {"name": "Head", "components": {"Transform": {"localPosition": [-2, 0, 0]}}},
        {"name": "Tail", "components": {"Transform": {"localPosition": [2, 0, 0]}}}]},
      {"name": "B", "components": {"RopeActor": {"head": "@Head", "tail": "@Tail"}}, "children": [
        {"name": "Head", "components": {"Transform": {"localPosition": [-1, 0.1, -2]}}},
        {"name": "Tail", "components": {"Transform": {"localPosition": [-1, 0.1, 2]}}}]}]})");
    watcher = root->AddComponent<Watcher>();
  }

  Ref<SceneObject> root;
  Ref<Watcher> watcher;
  const std::set<std::string> both = {"A+B", "A+Bolt"};
};

TEST_F(RopeComponents, ContactsArriveBeforeEveryFramesHooks) {
  // With time stopped no simulation step falls due, yet contacts must still be reported from the
  // starting positions.
  Time::SetScale(0);
  Step();
  EXPECT_EQ(watcher->touching, both) << "on the first frame, with no substep due";

  Time::SetScale(1);
  RunFor(2);
  // The sleeping state is asserted first, since the next check is about contacts that go on being
  // reported while nothing moves.
  ASSERT_TRUE(root->GetComponent<RopeSolver>()->GetSimulation().IsAsleep());
  EXPECT_EQ(watcher->touching, both) << "asleep";
}

TEST_F(RopeComponents, WhatIsDisabledOrDestroyedIsGoneByTheNextFrame) {
  RunFor(2);
  root->FindDescendant("B")->GetComponent<RopeActor>()->SetEnabled(false);
  Step();
  EXPECT_EQ(watcher->touching, std::set<std::string>{"A+Bolt"});

  // A/Tail is the transform that rope A hangs from, so this takes away an end of the rope as well
  // as the bolt.
  for (const char* name : {"Bolt", "A/Tail"}) DestroyImmediate(root->FindDescendant(name));
  Step();
  EXPECT_TRUE(watcher->touching.empty());
}

TEST_F(RopeComponents, TheDrawnLineFollowsAnEndThatMovedAfterTheStep) {
  RunFor(2);
  const Ref<RopeActor> rope = root->FindDescendant("B")->GetComponent<RopeActor>();
  const std::uint64_t revision = rope->Revision();
  Step();
  // A settled rope keeps its revision through a step, which makes the change below attributable to
  // the moved tail.
  EXPECT_EQ(rope->Revision(), revision);
  EXPECT_NEAR(rope->CurrentLength(), 4, 0.05f);

  rope->tail->SetPosition({-1, 1, 3});
  // No step runs in between: asking for the revision or the points must itself notice that the
  // tail has moved. The last point lies kEndHeight above the tail's transform.
  EXPECT_NE(rope->Revision(), revision);
  EXPECT_LT((rope->Points().back() - Vector3(-1, 1 + kEndHeight, 3)).Magnitude(), 1e-5f);
}

TEST_F(RopeComponents, ARopeWithoutASolverSaysSoAndDrawsNothing) {
  const RopeActor& stray = Add<RopeActor>("Stray");
  Step();
  // The missing solver is reported once, and the rope is left without points instead of failing.
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(stray.Points().empty());
}

}  // namespace
}  // namespace platform::rope
