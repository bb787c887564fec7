/*
 * Lists the sides of all triangles, drops those that two triangles share and puts the rest into
 * chains.
 */
#include "framework/util/mesh_edges.h"

#include <algorithm>

#include "platform/core/error.h"

namespace Vandrel::C {

std::vector<Edge> GetEdges(std::span<const int> indices) {
  std::vector<Edge> edges;
  for (int i = 0; i < std::ssize(indices); i += 3) {
    // The loop condition covers only the first index, so the other two are checked.
    const int a = indices[i], b = platform::At(indices, i + 1), c = platform::At(indices, i + 2);
    edges.insert(edges.end(), {{a, b, i}, {b, c, i}, {c, a, i}});
  }
  return edges;
}

std::vector<Edge> FindBoundary(std::vector<Edge> edges) {
  std::vector<Edge> boundary;
  while (!edges.empty()) {
    const Edge last = edges.back();
    edges.pop_back();
    // Neighbours wound the same way run along their shared side in opposite directions: 0 1 2 and
    // 2 1 3 hold 1-2 and 2-1.
    const auto twin = std::find_if(edges.rbegin(), edges.rend(), [&](const Edge& other) {
      return other.vertice1 == last.vertice2 && other.vertice2 == last.vertice1;
    });
    if (twin == edges.rend()) {
      boundary.push_back(last);
    } else {
      // The base of a reverse iterator lies one past its element.
      edges.erase(std::prev(twin.base()));
    }
  }
  // Edges were taken from the back, so this restores their order.
  std::ranges::reverse(boundary);
  return boundary;
}

std::vector<Edge> SortEdges(std::vector<Edge> edges) {
  for (auto edge = edges.begin(); edges.end() - edge > 2; ++edge) {
    const auto follower = std::ranges::find(edge + 1, edges.end(), edge->vertice2, &Edge::vertice1);
    if (follower != edges.end()) std::iter_swap(edge + 1, follower);
  }
  return edges;
}

}  // namespace Vandrel::C
