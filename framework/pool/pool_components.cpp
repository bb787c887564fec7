/*
 * Ties the pools to the life of components in a scene. A PoolEntry hands over its preset when it
 * is created and resets the pools when it is destroyed, while a PoolDespawner runs a timer from
 * each enable to the next disable. RegisterObjectPool makes these types known to the registry.
 */
#include "framework/pool/pool_components.h"

#include "framework/pool/magic_pool.h"
#include "platform/core/per_world.h"

using namespace platform;

namespace Vandrel {

void PoolObject::Describe(TypeBuilder<PoolObject>& type) {
  type.Field("template", &PoolObject::template_).Field("size", &PoolObject::size);
}

void PoolPreset::Describe(TypeBuilder<PoolPreset>& type) {
  type.Field("developerDescription", &PoolPreset::developerDescription)
      .Field("poolName", &PoolPreset::poolName)
      .Field("poolObjects", &PoolPreset::poolObjects);
}

void PoolEntry::Describe(TypeBuilder<PoolEntry>& type) {
  type.Base<BaseMono>().Field("poolPreset", &PoolEntry::poolPreset);
}

void PoolEntry::OnCreate() { MagicPool::InstallPoolPreset(poolPreset); }
void PoolEntry::OnDestroy() { MagicPool::Reset(); }

void PoolDespawner::Describe(TypeBuilder<PoolDespawner>& type) {
  type.Base<BaseMono>().Field("time", &PoolDespawner::time);
}

void PoolDespawner::OnEnabled() {
  TimerOptions looped;
  // With a time of 2, the timer fires 2 seconds after the enable and every 2 seconds from then on,
  // until OnDisabled cancels it.
  looped.isLooped = true;
  _timer = Timer::Register(time, {this, &PoolDespawner::OnDespawn}, looped);
}

void PoolDespawner::OnDespawn() { MagicPool::Despawn(*this); }

void RegisterObjectPool() {
  Register<Pool, Poolable, PoolPreset, PoolEntry, PoolDespawner>();
  // Both events are globals, so their listeners would otherwise carry over into the next world.
  ResetWithWorld(MagicPool::OnSpawned, MagicPool::OnDespawned);
}

}  // namespace Vandrel
