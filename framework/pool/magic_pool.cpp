#include "framework/pool/magic_pool.h"

#include <utility>
#include <vector>

#include "framework/pool/pool_components.h"
#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/scene/application.h"
#include "platform/scene/routine.h"

using namespace platform;

namespace Vandrel {
namespace {

struct State {
  State() {
    Pools.reserve(64);
    PoolableComponents.reserve(32);
  }

  std::vector<Ref<Pool>> Pools;
  std::vector<Ref<IPoolable>> PoolableComponents;  // Scratch.
};

State& TheState() { return PerWorld<State>(); }

Pool& CreateNewPool(SceneObject& template_) {
  SceneObject& holder = SceneObject::Create("[Pool] " + template_.Name());
  Pool& pool = holder.AddComponent<Pool>();
  pool.Init(&template_, &holder.GetTransform());
  TheState().Pools.push_back(pool);
  return pool;
}

// The scratch list is taken out for the walk, so a nested notification fills one of its own.
template <class Tell>
void ForEachPoolable(const SceneObject& object, Tell tell) {
  auto listeners = std::exchange(TheState().PoolableComponents, {});
  object.Visit(false, [&](const SceneObject& each) {
    for (Component* component : each.Components()) {
      if (auto* listener = dynamic_cast<IPoolable*>(component)) listeners.push_back(listener);
    }
  });
  for (const Ref<IPoolable>& listener : listeners) {
    if (listener) tell(*listener);
  }
  listeners.clear();
  TheState().PoolableComponents = std::move(listeners);
}

}  // namespace

// An instance's way out of its pool and back. Any hook along it may despawn or destroy the instance.
class PoolTraffic {
 public:
  static Ref<SceneObject> DefaultSpawn(SceneObject* template_, Pose pose, Transform* parent,
                                       bool worldPositionStays) {
    if (!Application::IsPlaying()) return nullptr;
    Poolable& poolable = MagicPool::GetOrCreatePool(template_).Get();
    SceneObject& object = poolable.GetObject();
    const auto isStillOut = [&, returns = poolable.returns_] {
      return poolable.IsAlive() && poolable.returns_ == returns;
    };

    object.SetActive(true);
    if (!isStillOut()) return object;
    Transform& transform = object.GetTransform();
    transform.SetParent(parent, worldPositionStays);
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);

    MagicPool::OnSpawned(object);
    ForEachPoolable(object, [&](IPoolable& listener) {
      if (isStillOut()) listener.OnSpawn();
    });
    return object;
  }

  static void DefaultDespawn(Poolable& poolable) {
    if (poolable.isFree_ || std::exchange(poolable.isReturning_, true)) return;
    ++poolable.returns_;
    Guarded([&] {
      SceneObject& object = poolable.GetObject();
      MagicPool::OnDespawned(object);
      ForEachPoolable(object, [](IPoolable& listener) { listener.OnDespawn(); });
      const Ref<Pool> pool = poolable.Pool();
      if (!pool) return Destroy(&object);
      if (!object.IsAlive()) return;
      object.SetActive(false);
      object.GetTransform().SetParent(pool->Parent());
      pool->Add(poolable);
    });
    poolable.isReturning_ = false;
  }

  static Task<> DespawnAfter(Poolable& poolable, float delay) {
    co_await WaitForSeconds(delay);
    DefaultDespawn(poolable);
  }
};

Ref<SceneObject> MagicPool::Spawn(SceneObject* template_, Vector3 position, Quaternion rotation) {
  return PoolTraffic::DefaultSpawn(template_, {position, rotation}, nullptr, false);
}

Ref<SceneObject> MagicPool::Spawn(SceneObject* template_, Transform* parent, Quaternion rotation,
                                  bool worldPositionStays) {
  const Vector3 position = parent ? parent->Position() : Vector3::Zero();
  return PoolTraffic::DefaultSpawn(template_, {position, rotation}, parent, worldPositionStays);
}

void MagicPool::Despawn(SceneObject& object, float delay) {
  if (!Application::IsPlaying()) return;
  const Ref<Poolable> poolable = object.GetComponent<Poolable>();
  if (!poolable) {
    Destroy(&object, delay);
  } else if (delay > 0) {
    StartAsync(*poolable, PoolTraffic::DespawnAfter(*poolable, delay));
  } else {
    PoolTraffic::DefaultDespawn(*poolable);
  }
}

std::span<const Ref<Pool>> MagicPool::Pools() {
  std::erase(TheState().Pools, nullptr);
  return TheState().Pools;
}

Ref<Pool> MagicPool::GetPool(const SceneObject* template_) {
  for (const Ref<Pool>& pool : Pools()) {
    if (pool->Template() == template_) return pool;
  }
  return nullptr;
}

Pool& MagicPool::GetOrCreatePool(SceneObject* template_) {
  const Ref<Pool> pool = GetPool(template_);
  return pool ? *pool : CreateNewPool(Deref(template_));
}

void MagicPool::InstallPoolPreset(const PoolPreset* preset) {
  if (!preset || !Application::IsPlaying()) return;
  for (const PoolObject& row : preset->PoolObjects()) GetOrCreatePool(row.Template()).Populate(row.Size());
}

void MagicPool::DestroyPool(Pool* pool) {
  if (!pool) return;
  for (const Ref<Poolable>& free : pool->Poolables()) {
    if (free) Destroy(&free->GetObject());
  }
  Destroy(&pool->GetObject());
  std::erase(TheState().Pools, pool);
}

void MagicPool::DestroyPool(const SceneObject& instance) {
  if (const Ref<Poolable> poolable = instance.GetComponent<Poolable>()) DestroyPool(poolable->Pool());
}

void MagicPool::DestroyAllPools() {
  if (!Application::IsPlaying()) return;
  for (const Ref<Pool>& pool : std::vector(TheState().Pools)) DestroyPool(pool);
  TheState().Pools.clear();
}

void MagicPool::ResetLists() { TheState().Pools.clear(); }

void MagicPool::ResetActions() {
  OnSpawned.Clear();
  OnDespawned.Clear();
}

void MagicPool::Reset() {
  ResetLists();
  ResetActions();
}

}  // namespace Vandrel
