// An object's place in space and in the hierarchy. World values are worked out on every read.
#pragma once

#include "platform/math/matrix.h"
#include "platform/scene/component.h"

namespace platform {

enum class Space { World, Self };

class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  virtual Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalized(); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 angles) { localRotation_ = Quaternion::Euler(angles); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
  // The product of the scales up the hierarchy; exact unless a rotation lies between uneven ones.
  Vector3 WorldScale() const;
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

  Matrix4x4 LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  // An axis scaled by 0 maps to 0.
  Vector3 InverseTransformPoint(Vector3 world) const;

  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 worldAxis, float degrees);
  void LookAt(Vector3 point, Vector3 up = Vector3::Up());

  Transform* Parent() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
  }
  void SetParent(Transform* parent, bool keepWorldPlacement = true);
  int ChildCount() const { return static_cast<int>(GetObject().Children().size()); }
  Transform& GetChild(int index) const;
  int SiblingIndex() const;
  // An index beyond either end means that end.
  void SetSiblingIndex(int index);

 private:
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace platform
