/*
 * Keeps a mesh's vertices, its triangles and the box round the vertices in step. Vertices have to
 * be set before the triangles that use them, because indices are checked against the vertices held
 * at that moment.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/render/renderer.h"

namespace platform {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  TypeBuilder<Vertex>()
      .Field("position", &Vertex::position)
      .Field("normal", &Vertex::normal)
      .Field("uv", &Vertex::uv);
  type.Property("vertices", &Mesh::Vertices, &Mesh::SetVertices)
      .Property("triangles", &Mesh::Triangles, &Mesh::SetTriangles);
}

void Mesh::SetVertices(std::vector<Vertex> vertices) {
  vertices_ = std::move(vertices);
  const auto beyond = [this](int index) { return index >= std::ssize(vertices_); };
  // One index out of range drops the whole list: with 3 vertices left, an index of 3 is enough.
  if (std::any_of(triangles_.begin(), triangles_.end(), beyond)) triangles_.clear();
  bounds_ = BoundsOf(vertices_, {}, [](const Vertex& vertex) { return Bounds(vertex.position, {}); });
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) throw ArgumentError("Indices come three to a triangle.", "triangles");
  // Called only for its range check, which throws before the old triangles are replaced.
  for (const int index : triangles) At(vertices_, index);
  triangles_ = std::move(triangles);
}

}  // namespace platform
