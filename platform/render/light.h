// A distant light that shines along its transform's forward axis. The one enabled first lights the scene.
#pragma once

#include "platform/render/frame.h"
#include "platform/scene/component.h"

namespace platform {

class Light : public Component {
 public:
  static void Describe(TypeBuilder<Light>& type);

  Lighting GetLighting() const;

  Color color = Color::White();
  float intensity = 1;
  Color shadowColor = Color::Black();
  float shadowStrength = 1;  // 0..1

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
