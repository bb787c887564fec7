// A spawn and a despawn on a warm pool, with their share of the frames that start the spawned components.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/allocation_counter.h"
#include "framework/pool/magic_pool.h"
#include "framework/register.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;
namespace MagicPool = Vandrel::MagicPool;

void SpawnDespawn(benchmark::State& state) {
  Vandrel::RegisterFramework();
  WorldOptions bare;
  bare.runStartupHooks = false;
  World world(bare);
  SceneObject& template_ = SceneObject::Create("Spark");
  SceneObject::Create("Glow", &template_.GetTransform());

  std::array<Ref<SceneObject>, 32> inUse;
  const auto cycle = [&] {
    for (Ref<SceneObject>& each : inUse) each = MagicPool::Spawn(&template_, Vector3::One());
    world.Step(1.0 / 60);
    for (const Ref<SceneObject>& each : inUse) MagicPool::Despawn(*each);
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) cycle();

  const bench::AllocationCounter allocations(state);
  while (state.KeepRunningBatch(inUse.size())) cycle();
}

BENCHMARK(SpawnDespawn)->Name("Pool/SpawnDespawn");

}  // namespace
