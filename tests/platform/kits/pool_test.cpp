/*
 * Checks that a pool hands a returned copy out again for the same original, reset to that
 * original's state. It also covers the awkward returns: twice, after destruction, and of an object
 * that no pool spawned.
 */
#include "platform/kits/pool/pool.h"

#include "tests/support/world_test.h"

namespace platform {
namespace {

using PoolKitTest = test::WorldTest;

TEST_F(PoolKitTest, AReturnedObjectIsSpawnedAgainOnceAndAsNew) {
  SceneObject& original = SceneObject::Create("Coin");
  original.GetTransform().SetLocalPosition({1, 2, 3});
  Transform& purse = SceneObject::Create("Purse").GetTransform();

  SceneObject& coin = pool::Spawn(original);
  coin.GetTransform().SetLocalPosition({});
  pool::Return(coin);
  // Returning twice must store the coin once. Otherwise the two later spawns from this original
  // would both hand out the same object.
  pool::Return(coin);
  EXPECT_FALSE(coin.IsActiveSelf());
  EXPECT_NE(&pool::Spawn(purse.GetObject()), &coin);

  EXPECT_EQ(&pool::Spawn(original, &purse), &coin);
  EXPECT_TRUE(coin.IsActiveInHierarchy());
  EXPECT_EQ(coin.GetTransform().Parent(), &purse);
  EXPECT_EQ(coin.GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_NE(&pool::Spawn(original), &coin);
}

TEST_F(PoolKitTest, DestroyedCopiesAreForgottenAndStrangersDestroyed) {
  const Ref<SceneObject> original = SceneObject::Create("Coin"), stranger = SceneObject::Create("Stranger");
  SceneObject& coin = pool::Spawn(*original);
  pool::Return(coin);
  // The coin dies while it waits in the pool, so the next spawn has to make a fresh copy.
  Destroy(&coin);
  pool::Return(*stranger);
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_TRUE(pool::Spawn(*original).IsActiveInHierarchy());
}

}  // namespace
}  // namespace platform
