// Triangles in an object's own space. In an asset:
//
//   "vertices": [{"position": [0, 0, 0], "normal": [0, 1, 0], "uv": [0, 0]}, ...], "triangles": [0, 1, 2,
//   ...]
#pragma once

#include <vector>

#include "platform/math/bounds.h"
#include "platform/render/frame.h"
#include "platform/scene/resources.h"

namespace platform {

class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  // Drops the triangles when they would be left pointing beyond the vertices.
  void SetVertices(std::vector<Vertex> vertices);

  // Three indices to a triangle. The argument error when one is incomplete, the index error for a bad index.
  const std::vector<int>& Triangles() const { return triangles_; }
  void SetTriangles(std::vector<int> triangles);

  const Bounds& GetBounds() const { return bounds_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> triangles_;
  Bounds bounds_;
};

}  // namespace platform
