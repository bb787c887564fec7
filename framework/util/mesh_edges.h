// The outline of a triangle mesh: `SortEdges(FindBoundary(GetEdges(triangles)))`.
#pragma once

#include <span>
#include <vector>

namespace Vandrel::C {

// One side of a triangle, from one vertex index to the next.
struct Edge {
  Edge(int aV1, int aV2, int aIndex) : vertice1(aV1), vertice2(aV2), triangleIndex(aIndex) {}
  bool operator==(const Edge&) const = default;

  int vertice1;
  int vertice2;
  int triangleIndex;  // Where its triangle starts among the indices.
};

// Three indices to a triangle; an incomplete one is the index error.
std::vector<Edge> GetEdges(std::span<const int> indices);
// Those along which no other edge runs the opposite way.
std::vector<Edge> FindBoundary(std::vector<Edge> edges);
// In chains: each followed by one that starts where it ends, as far as there is one.
std::vector<Edge> SortEdges(std::vector<Edge> edges);

}  // namespace Vandrel::C
