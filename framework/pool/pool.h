// The free instances of one template, and the mark that each instance carries.
#pragma once

#include <span>
#include <vector>

#include "framework/runtime/base_mono.h"

namespace Vandrel {

class Pool;

// For any component of a pooled object or of its active descendants.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;  // The object is still active.
};

class Poolable : public BaseMono, public IPoolable {
 public:
  static void Describe(platform::TypeBuilder<Poolable>& type);

  // Only the first call counts.
  void Init(Vandrel::Pool* pool, platform::SceneObject* template_, bool active);

  platform::Ref<Vandrel::Pool> Pool() const { return pool_; }
  platform::Ref<platform::SceneObject> Template() const { return source_; }
  bool IsActive() const { return isActive_; }  // Between a spawn and the next despawn.

  void OnSpawn() override { isActive_ = true; }
  void OnDespawn() override { isActive_ = false; }

 protected:
  void OnDestroy() override;

 private:
  friend class Vandrel::Pool;
  friend class PoolTraffic;

  platform::Ref<Vandrel::Pool> pool_;
  platform::Ref<platform::SceneObject> source_;
  bool isActive_ = false;
  bool _isInitialized = false;
  bool isFree_ = false;  // On a free list.
  bool isReturning_ = false;
  unsigned returns_ = 0;  // Lets a spawn notice that one of its listeners has despawned the object.
};

// Lives on a holder object, whose children are the free instances.
class Pool : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<Pool>& type);
  Pool() { _pooledObjects.reserve(64); }

  // Only the first call counts.
  void Init(platform::SceneObject* template_, platform::Transform* parent);

  platform::Ref<platform::SceneObject> Template() const { return source_; }
  platform::Ref<platform::Transform> Parent() const { return parent_; }
  std::span<const platform::Ref<Poolable>> Poolables() const { return _pooledObjects; }

  // The instance that has been free longest, or else a new one.
  Poolable& Get();
  // An inactive instance that is not on the free list.
  Poolable& Create();
  // Both ignore an instance of another template. None is listed twice.
  void Add(Poolable& poolable);
  void Remove(Poolable& poolable);
  void Populate(int count);

 private:
  platform::Ref<platform::SceneObject> source_;
  platform::Ref<platform::Transform> parent_;
  std::vector<platform::Ref<Poolable>> _pooledObjects;
  bool _isInitialized = false;
};

}  // namespace Vandrel
