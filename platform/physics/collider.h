// Shapes for queries and contacts. Nothing here pushes anything. A turned box counts as the upright box round
// it.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/ray.h"
#include "platform/scene/component.h"

namespace platform {

class ITriggerListener;
class ICollisionListener;
class ITriggerListener2D;

// The components of a collider's object that implement a listener interface, each with its place, as they
// were when the object's components last changed. For the contact hooks.
template <class Listener>
struct ListenerList {
  std::uint64_t revision = ~std::uint64_t{0};
  std::vector<std::pair<std::size_t, Listener*>> found;
};

class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  // Every shape is a box with rounded edges: the points within `radius` of `core`, in world space.
  struct Shape {
    Bounds core;
    float radius = 0;
  };
  virtual Shape GetShape() const = 0;

  Bounds GetBounds() const;
  Vector3 ClosestPoint(Vector3 point) const;
  // How far a ball of `radius` travels along the ray before it touches. None when it starts inside.
  std::optional<float> Cast(const Ray& ray, float radius = 0) const;

  bool isTrigger = false;
  Vector3 center;

  ListenerList<ITriggerListener> triggerListeners;
  ListenerList<ICollisionListener> collisionListeners;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);
  Shape GetShape() const override;

  Vector3 size = Vector3::One();
};

class SphereCollider : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);
  Shape GetShape() const override;

  float radius = 0.5f;
};

// In the x-y plane. It meets other 2D colliders only, always as a trigger.
class Collider2D : public Component {
 public:
  virtual Bounds GetBounds() const = 0;

  ListenerList<ITriggerListener2D> triggerListeners;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& type);
  Bounds GetBounds() const override;

  Vector2 center;
  Vector2 size = Vector2::One();
};

}  // namespace platform
