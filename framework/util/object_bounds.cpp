/*
 * Measures scene objects in two ways. The detail functions serve the GetBounds template, which
 * merges the boxes of one component type one after another. CalculateBounds instead collects the
 * corners of all chosen kinds as points and encloses them at the end.
 */
#include "framework/util/object_bounds.h"

#include "framework/util/boxes.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Vandrel::C {

using namespace platform;

Bounds detail::DefaultBounds(const Component& component) {
  if (const auto* collider = dynamic_cast<const Collider*>(&component)) return collider->GetBounds();
  if (const auto* collider = dynamic_cast<const Collider2D*>(&component)) return collider->GetBounds();
  if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) return renderer->GetBounds();
  return {};
}

bool detail::CountsForBounds(const Component& component, bool includeInactive) {
  return (includeInactive || component.IsEnabled()) && !component.GetComponent<ParticleEmitter>();
}

// The running box starts as the zero box, which must be replaced and not extended, or the origin
// would always be enclosed. With a first box from 9 to 11 on an axis, the result is 9 to 11 and
// not 0 to 11. Both sides of the comparison are squared.
void detail::Merge(Bounds& running, const Bounds& next) {
  if (running.Size().SqrMagnitude() < kTinyLength * kTinyLength) {
    running = next;
  } else {
    running.Encapsulate(next);
  }
}

Bounds GetRendererBounds(const SceneObject* go, bool includeInactive) {
  return GetBounds<Renderer>(go, includeInactive);
}

bool CalculateBounds(const SceneObject* root, Bounds& bounds, Space space, bool renderers, bool colliders,
                     bool meshes, bool graphics, bool particles) {
  const Transform& origin = Deref(root).GetTransform();
  std::vector<Vector3> points;
  // Expects world corners. For the root's own space each corner is converted before the box is
  // built, since under a rotation the old extremes need not stay the extremes.
  const auto take = [&](std::span<const Vector3> worldCorners) {
    for (const Vector3 corner : worldCorners) {
      points.push_back(space == Space::Self ? origin.InverseTransformPoint(corner) : corner);
    }
  };

  for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
    // An emitter can turn up among the renderers, so it is filtered out here unless particles are
    // wanted.
    const bool isWanted = renderers && (particles || !dynamic_cast<const ParticleEmitter*>(renderer));
    if (isWanted && renderer->IsEnabled()) take(GetCorners(renderer->GetBounds()));
  }
  for (const MeshRenderer* holder : root->GetComponentsInChildren<MeshRenderer>()) {
    if (!meshes || !holder->mesh) continue;
    auto corners = GetCorners(holder->mesh->GetBounds());
    // The mesh's box is in the holder's space, while take needs world corners.
    for (Vector3& corner : corners) corner = holder->GetTransform().TransformPoint(corner);
    take(corners);
  }
  for (const Graphic* graphic : root->GetComponentsInChildren<Graphic>()) {
    if (graphics && graphic->IsEnabled()) take(RectTransformOf(*graphic).WorldCorners());
  }
  // Has to come last, as it depends on whether the other kinds left any points.
  if (colliders && points.empty()) {
    for (const Collider* collider : root->GetComponentsInChildren<Collider>()) {
      if (collider->IsEnabled()) take(GetCorners(collider->GetBounds()));
    }
  }

  bounds = points.empty() ? Bounds() : BoundsFromCorners(points);
  return !points.empty();
}

}  // namespace Vandrel::C
