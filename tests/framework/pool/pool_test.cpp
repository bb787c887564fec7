/*
 * Drives the object pools in a test world with two templates: Spark, which has one active and one
 * inactive child, and Puff, which despawns itself after half a second. Take spawns an instance,
 * FreeCount tells how many wait in a template's pool, and listeners log to heard a plus or minus
 * sign with the object's name. The tests follow instances through reuse, callbacks that call back
 * into the pool, delays and destruction.
 */
#include <gmock/gmock.h>

#include "framework/pool/magic_pool.h"
#include "framework/pool/pool_components.h"
#include "framework/register.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using testing::ElementsAre;

class Listener : public Component, public IPoolable {
 public:
  void OnSpawn() override { spawned(); }
  void OnDespawn() override { despawned(); }
  Action<> spawned, despawned;
};

class PoolTest : public test::WorldTest {
 protected:
  PoolTest() {
    RegisterFramework();
    options.files["Spark.json"] = R"({"children": [{"name": "Glow"}, {"name": "Hidden", "active": false}]})";
    options.files["Puff.json"] = R"({"components": {"PoolDespawner": {"time": 0.5}}})";
  }

  static SceneObject* Template(const char* name = "Spark") { return Resources::Load<SceneObject>(name); }
  static Ref<SceneObject> Take(const char* name = "Spark") {
    return MagicPool::Spawn(Template(name), Vector3(1, 2, 3));
  }
  static std::size_t FreeCount(const char* name = "Spark") {
    return MagicPool::GetPool(Template(name))->Poolables().size();
  }

  Listener& Listen(SceneObject& object) {
    Listener& listener = object.AddComponent<Listener>();
    listener.spawned = [this, &object] { heard.push_back("+" + object.Name()); };
    listener.despawned = [this, &object] { heard.push_back("-" + object.Name()); };
    return listener;
  }

  std::vector<std::string> heard;
};

TEST_F(PoolTest, ReusesTheLongestFreeInstanceAndIgnoresASecondDespawn) {
  const Ref<SceneObject> first = Take(), second = Take();
  EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
  int despawns = 0;
  // An instance that is already inactive would add 100, so a total of 2 proves two announcements,
  // both made before deactivation.
  MagicPool::OnDespawned += [&](SceneObject& object) { despawns += object.IsActiveSelf() ? 1 : 100; };
  // The second goes back before the first and its repeated despawn is ignored, so reuse must hand
  // out second, then first, then a new instance.
  for (const auto& each : {second, first, second}) MagicPool::Despawn(*each);
  EXPECT_EQ(despawns, 2);
  EXPECT_FALSE(second->IsActiveSelf());
  EXPECT_EQ(second->Parent()->Name(), "[Pool] Spark");

  Transform& parent = SceneObject::Create("Parent").GetTransform();
  parent.SetPosition({5, 0, 0});
  const Ref<Transform> reused = MagicPool::Spawn(Template()->GetTransform(), &parent);
  EXPECT_EQ(&reused->GetObject(), second.Get());
  EXPECT_EQ(reused->Parent(), &parent);
  EXPECT_EQ(reused->Position(), parent.Position());
  EXPECT_TRUE(reused->GetComponent<Poolable>()->IsActive());
  EXPECT_EQ(Take().Get(), first.Get());
  EXPECT_NE(Take().Get(), second.Get());
}

TEST_F(PoolTest, ListenersMaySpawnAndDespawnInTheirTurn) {
  const Ref<SceneObject> spark = Take();
  Listener& root = Listen(*spark);
  Listen(*spark->FindDescendant("Glow"));
  // Nothing from Hidden is expected in heard because it is inactive; the root's own two callbacks
  // are replaced below.
  Listen(*spark->FindDescendant("Hidden"));
  root.spawned = [] { MagicPool::Despawn(*Take("Puff")); };
  // This despawns the object while it is being despawned, which must neither recurse nor announce
  // it twice.
  root.despawned = [&] { MagicPool::Despawn(*spark); };
  MagicPool::Despawn(*spark);
  Take();
  EXPECT_THAT(heard, ElementsAre("-Glow", "+Glow"));

  // Once it is back in the pool, the rest of its spawn is not announced.
  MagicPool::Despawn(*spark);
  heard.clear();
  // The root hears of a spawn before its children. It now returns itself at once, so Glow gets a
  // despawn but no spawn.
  root.spawned = root.despawned;
  Take();
  EXPECT_THAT(heard, ElementsAre("-Glow"));
  EXPECT_EQ(FreeCount(), 1u);
}

TEST_F(PoolTest, DelaysRunOnGameTime) {
  // The second round reuses returned instances, so their timers must start afresh.
  for (int round = 0; round < 2; ++round) {
    const Ref<SceneObject> spark = Take(), puff = Take("Puff"), stranger = SceneObject::Create("Stranger");
    MagicPool::Despawn(*spark, 0.5f);
    MagicPool::Despawn(*stranger, 0.5f);
    Time::SetScale(0.5f);
    // At half speed 0.9 seconds are 0.45 of game time, short of the 0.5 delay; the next 0.2 bring
    // it to 0.55.
    RunFor(0.9);
    EXPECT_TRUE(spark->IsActiveSelf() && puff->IsActiveSelf() && stranger);
    RunFor(0.2);
    EXPECT_FALSE(spark->IsActiveSelf() || puff->IsActiveSelf() || stranger);
    EXPECT_EQ(FreeCount("Puff"), 1u);
  }
}

TEST_F(PoolTest, DestroyedPoolsAndInstancesAreNotHandedOut) {
  const Ref<SceneObject> inUse = Take(), free = Take(), doomed = Take();
  MagicPool::Despawn(*doomed);
  MagicPool::Despawn(*free);
  DestroyImmediate(doomed);
  EXPECT_EQ(FreeCount(), 1u);

  MagicPool::DestroyPool(*inUse);
  Step();
  // Destroying a pool takes its free instances along but leaves those in use, which are destroyed
  // on their own despawn instead.
  EXPECT_TRUE(inUse && !free);
  MagicPool::Despawn(*inUse);
  Step();
  EXPECT_FALSE(inUse);

  Take();
  DestroyImmediate(FindObjectNamed("[Pool] Spark"));  // As when its scene goes.
  MagicPool::Despawn(*Take());
  EXPECT_EQ(FreeCount(), 1u);

  Take("Puff");
  MagicPool::DestroyAllPools();
  Step();
  EXPECT_TRUE(FindObjectsOfType<Pool>().empty());
  EXPECT_THROW(Take("Missing"), NullReferenceError);
}

TEST_F(PoolTest, AnEntryFillsThePoolsAndForgetsThemAtItsEnd) {
  SceneObject& entry = Spawn(R"({"components": {"PoolEntry": {"poolPreset": {"poolObjects": [
      {"template": "Spark", "size": 2}, {"template": "Puff", "size": 0}, {"template": "Spark", "size": 1}]}}}})");
  EXPECT_EQ(FreeCount(), 3u);
  // A Spark instance is not accepted into the pool of Puff, whose count stays 0.
  MagicPool::GetPool(Template("Puff"))->Add(*Take()->GetComponent<Poolable>());
  EXPECT_EQ(FreeCount("Puff"), 0u);

  MagicPool::OnSpawned += [](SceneObject&) { ADD_FAILURE(); };
  DestroyImmediate(&entry);
  Take();
  // The two old pool objects are still in the scene but forgotten, so Take had to make a third.
  EXPECT_EQ(FindObjectsOfType<Pool>().size(), 3u);
}

}  // namespace
}  // namespace Vandrel
