// Endless floating and spinning, in the fixed step.
#pragma once

#include "platform/scene/transform.h"

namespace game {

class GoBounce : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<GoBounce>& type);

  bool isRotate = false;
  float degreesPerSecond = 15;
  float amplitude = 0.5f;  // World units.
  float frequency = 1;     // Half cycles a second.

 protected:
  void OnStart() override { _posOffset = GetTransform().Position(); }
  void OnFixedStep() override;

 private:
  platform::Vector3 _posOffset;
};

class GoRotate : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<GoRotate>& type);

  bool ignoreTimeScale = false;
  float speed = 1;  // Quarter turns a second, about each of its own axes that is set.
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = false;

 protected:
  void OnFixedStep() override;
};

}  // namespace game
