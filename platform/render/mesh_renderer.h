// Draws a mesh. Without one it only holds a material, for a component beside it that makes its own geometry.
#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Bounds GetBounds() const override;
  void Draw(Frame& frame) override;

  Ref<Mesh> mesh;
};

}  // namespace platform
