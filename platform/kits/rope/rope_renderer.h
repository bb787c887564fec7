// Draws the rope on its object, with the material of the mesh renderer beside it.
//
// The geometry is a ribbon of no width along a spline through the particles, which each pass of the material
// spreads out for itself. Its vertices come in threes: uv.x is -1, 0 or 1, uv.y the distance from the middle
// of the rope, and the normal is the tangent, as long as the rope's radius. Alpha is the strength of the
// shadow.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/renderer.h"

namespace platform::rope {

class RopeActor;

class RopeRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<RopeRenderer>& type);

  Bounds GetBounds() const override;
  void Draw(Frame& frame) override;

 private:
  void Rebuild(const RopeActor& actor);

  std::vector<Vertex> vertices_;
  std::optional<std::uint64_t> builtRevision_;
};

}  // namespace platform::rope
