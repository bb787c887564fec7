// The box around what a scene object and its descendants show or collide with.
#pragma once

#include <type_traits>

#include "framework/math/common.h"
#include "platform/core/delegate.h"
#include "platform/scene/transform.h"

namespace Vandrel::C {

namespace detail {
// In the world, of a collider or a renderer; the zero box for anything else.
Bounds DefaultBounds(const platform::Component& component);
bool CountsForBounds(const platform::Component& component, bool includeInactive);
void Merge(Bounds& running, const Bounds& next);
}  // namespace detail

// The boxes of every T merged, leaving out objects that emit particles. Boxes without size count only after
// one that has some. The zero box when there is none.
template <class T>
Bounds GetBounds(const platform::SceneObject* go, bool includeInactive = true,
                 const std::type_identity_t<platform::Delegate<Bounds(T*)>>& getBounds = {}) {
  Bounds merged;
  for (const platform::Ref<T>& each : platform::Deref(go).GetComponentsInChildren<T>(includeInactive)) {
    const platform::Component* component = each.template As<platform::Component>();
    if (!component || !detail::CountsForBounds(*component, includeInactive)) continue;
    detail::Merge(merged, getBounds ? getBounds(each) : detail::DefaultBounds(*component));
  }
  return merged;
}

Bounds GetRendererBounds(const platform::SceneObject* go, bool includeInactive = true);

// Encloses the chosen kinds on the active objects, in the world or in the root's own space. Colliders count
// only when nothing else was found. False, with the zero box, when there was nothing at all.
bool CalculateBounds(const platform::SceneObject* root, Bounds& bounds, platform::Space space,
                     bool renderers = true, bool colliders = true, bool meshes = false, bool graphics = true,
                     bool particles = false);

}  // namespace Vandrel::C
