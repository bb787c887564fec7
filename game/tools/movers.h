// Components that keep an object, its textures or its limbs moving.
#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/ui/animator.h"

namespace Quenbrask::Tools {

// Looks at a target and circles it about the world's up.
class RotateCameraAround : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RotateCameraAround>& type);

  platform::Ref<platform::Transform> objectLookAt;  // Without one it turns on the spot.
  float speed = 10;                                 // Degrees a second.

 protected:
  void OnStart() override;
  void OnStep() override;
};

class RotateObject : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RotateObject>& type);

  platform::Vector3 rotationSpeed;  // Degrees a second about its own axes.

 protected:
  void OnStep() override;
};

class TranslateObject : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TranslateObject>& type);

  float speed = 0;  // Units a second along its own forward.

 protected:
  void OnStep() override;
};

// Scrolls the emission, base and bump maps of its renderer's own material.
class UVScroller : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<UVScroller>& type);

  float scrollSpeed = 0.01f;
  bool u = false;
  bool v = false;

 protected:
  void OnCreate() override { _rend = GetComponent<platform::MeshRenderer>(); }
  void OnStep() override;

 private:
  platform::Ref<platform::MeshRenderer> _rend;
};

// Keeps its animator's goals at their targets.
class IKControl : public platform::Component, public platform::IAnimatorIKListener {
 public:
  struct IKPoint {
    static void Describe(platform::TypeBuilder<IKPoint>& type);

    float weightPos = 0;
    float weightRot = 0;
    platform::Ref<platform::Transform> target;  // Without one the goal is left alone.
  };

  static void Describe(platform::TypeBuilder<IKControl>& type);

  void SetIkState(bool state) { enableIK = state; }
  void OnAnimatorIK(int layerIndex) override;

  bool enableIK = false;
  IKPoint rightHand, leftHand, rightFoot, leftFoot;

 protected:
  void OnStart() override { _animator = GetComponent<platform::Animator>(); }

 private:
  void Drive(platform::Limb limb, const IKPoint& point);

  platform::Ref<platform::Animator> _animator;
};

}  // namespace Quenbrask::Tools
