/*
 * Keeps the free instances of one template in a list that is emptied from the front and filled at
 * the back, so the objects are reused in the order they came back. Get falls back on Create when
 * the list holds nothing usable, and Populate stocks it ahead of need. The isFree_ mark on an
 * instance mirrors its place on the list, which lets Add refuse a duplicate without a search.
 */
#include "framework/pool/pool.h"

#include <utility>

#include "platform/core/registry.h"

using namespace platform;

namespace Vandrel {

void Poolable::Describe(TypeBuilder<Poolable>& type) { type.Base<BaseMono>().Implements<IPoolable>(); }

void Poolable::Init(Vandrel::Pool* pool, SceneObject* template_, bool active) {
  if (_isInitialized) return;
  // Thrown before anything is changed, so Init can still be called again with a template.
  if (!template_) throw NullReferenceError("template");
  GetObject().SetActive(active);
  isActive_ = active;
  pool_ = pool;
  source_ = template_;
  _isInitialized = true;
}

void Poolable::OnDestroy() {
  if (pool_) pool_->Remove(*this);
}

void Pool::Describe(TypeBuilder<Pool>& type) { type.Base<BaseMono>(); }

void Pool::Init(SceneObject* template_, Transform* parent) {
  if (std::exchange(_isInitialized, true)) return;
  source_ = template_;
  parent_ = parent;
}

Poolable& Pool::Get() {
  while (!_pooledObjects.empty()) {
    Poolable* oldest = _pooledObjects.front();
    _pooledObjects.erase(_pooledObjects.begin());
    if (!oldest) continue;  // An instance that was never active gets no destroy hook to take it off.
    oldest->isFree_ = false;
    return *oldest;
  }
  return Create();
}

Poolable& Pool::Create() {
  SceneObject& instance = Instantiate(*source_, parent_);
  // A template that is itself a pooled instance brings a blank mark along.
  const Ref<Poolable> copied = instance.GetComponent<Poolable>();
  Poolable& poolable = copied ? *copied : instance.AddComponent<Poolable>();
  poolable.Init(this, source_, false);
  return poolable;
}

void Pool::Add(Poolable& poolable) {
  // The exchange runs only when the template matches, so a foreign instance keeps its mark as it
  // was.
  if (poolable.Template() != source_ || std::exchange(poolable.isFree_, true)) return;
  _pooledObjects.push_back(poolable);
}

void Pool::Remove(Poolable& poolable) {
  if (poolable.Template() == source_ && std::erase(_pooledObjects, &poolable) > 0) poolable.isFree_ = false;
}

void Pool::Populate(int count) {
  // Create gives an instance that is on no list; Add is what makes it free.
  for (int i = 0; i < count; ++i) Add(Create());
}

}  // namespace Vandrel
