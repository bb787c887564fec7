// Bodies that code moves. Nothing simulates them: a body's pose is its transform's, and a move arrives at
// once.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Rigidbody : public Component {
 public:
  Vector3 Position() const { return GetTransform().Position(); }
  Quaternion Rotation() const { return GetTransform().Rotation(); }
  void MovePosition(Vector3 position) { GetTransform().SetPosition(position); }
  void MoveRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }
};

// Moves in the x-y plane and leaves the depth alone.
class Rigidbody2D : public Component {
 public:
  Vector2 Position() const { return Vector2(GetTransform().Position()); }
  void MovePosition(Vector2 position) {
    GetTransform().SetPosition(Vector3(position, GetTransform().Position().z));
  }
};

}  // namespace platform
