// Reusing scene objects: one pool for each template. A spawn from a warm pool and a despawn without delay
// allocate nothing. Listeners may spawn and despawn in their turn.
#pragma once

#include <concepts>
#include <span>

#include "framework/pool/pool.h"
#include "platform/core/delegate.h"

namespace Vandrel {

class PoolPreset;

namespace MagicPool {

// Each is raised before the object's IPoolable components are told.
inline platform::Event<platform::SceneObject&> OnSpawned, OnDespawned;

// Null when the application is not playing. Under a parent, the instance is put at the parent's position.
platform::Ref<platform::SceneObject> Spawn(platform::SceneObject* template_, platform::Vector3 position,
                                           platform::Quaternion rotation = {});
platform::Ref<platform::SceneObject> Spawn(platform::SceneObject* template_, platform::Transform* parent,
                                           platform::Quaternion rotation = {},
                                           bool worldPositionStays = false);

// These spawn the component's scene object, and give the instance's first T.
template <std::derived_from<platform::Component> T>
platform::Ref<T> Spawn(const T& component, platform::Vector3 position, platform::Quaternion rotation = {}) {
  return Spawn(&component.GetObject(), position, rotation)->template GetComponent<T>();
}
template <std::derived_from<platform::Component> T>
platform::Ref<T> Spawn(const T& component, platform::Transform* parent, platform::Quaternion rotation = {},
                       bool worldStaysPosition = false) {
  return Spawn(&component.GetObject(), parent, rotation, worldStaysPosition)->template GetComponent<T>();
}

// After `delay` seconds of game time. An object without a pool is destroyed, a free one is left alone, and a
// listener's error is logged.
void Despawn(platform::SceneObject& object, float delay = 0);
inline void Despawn(const platform::Component& component, float delay = 0) {
  Despawn(component.GetObject(), delay);
}

// In order of creation, without those that went with their scene.
std::span<const platform::Ref<Pool>> Pools();
platform::Ref<Pool> GetPool(const platform::SceneObject* template_);
Pool& GetOrCreatePool(platform::SceneObject* template_);
void InstallPoolPreset(const PoolPreset* preset);

// Instances in use stay, and are destroyed when they are despawned.
void DestroyPool(Pool* pool);
void DestroyPool(const platform::SceneObject& instance);
void DestroyAllPools();

// Forget the pools, leaving their objects in the scene; drop the listeners; do both.
void ResetLists();
void ResetActions();
void Reset();

}  // namespace MagicPool
}  // namespace Vandrel
