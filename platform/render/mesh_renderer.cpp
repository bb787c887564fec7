/*
 * Passes a mesh to the frame in the object's own space; without a mesh it draws nothing and its
 * bounds are an empty box at the object's position.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/registry.h"

namespace platform {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::GetBounds() const { return ToWorld(mesh ? mesh->GetBounds() : Bounds()); }

void MeshRenderer::Draw(Frame& frame) {
  if (mesh) DrawLocal(frame, frame.AddTriangles(mesh->Vertices(), mesh->Triangles()));
}

}  // namespace platform
