#include "platform/render/frame_changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

bool Same(const DrawVertex& a, const DrawVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The pixels whose centres a triangle may cover, as edges: x0, y0, x1, y1.
struct Bounds {
  void Add(const DrawVertex& v) {
    x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  }
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
};

}  // namespace

std::optional<PixelBox> FrameChanges::Take(const Frame& frame) {
  const PixelBox window{0, 0, frame.Width(), frame.Height()};
  const std::uint64_t key = frame.Key();
  const auto vertices = frame.overlay.Vertices();
  const bool same = key_ == key;
  key_ = key;
  if (!same) {
    vertices_.assign(vertices.begin(), vertices.end());
    return window;
  }
  // The same triangles of the same batches, so only the vertices may differ.
  Bounds changed;
  const auto indices = frame.overlay.Indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const DrawVertex* now[] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
    const DrawVertex* before[] = {&vertices_[indices[i]], &vertices_[indices[i + 1]],
                                  &vertices_[indices[i + 2]]};
    if (Same(*now[0], *before[0]) && Same(*now[1], *before[1]) && Same(*now[2], *before[2])) continue;
    for (int corner = 0; corner < 3; ++corner) changed.Add(*now[corner]), changed.Add(*before[corner]);
  }
  vertices_.assign(vertices.begin(), vertices.end());
  if (changed.x0 > changed.x1) return std::nullopt;
  // A pixel is drawn when its centre is inside; a whole pixel more on each side leaves room for rounding.
  const auto low = [](float edge, int limit) { return std::clamp<float>(std::floor(edge) - 1, 0, limit); };
  const auto high = [](float edge, int limit) { return std::clamp<float>(std::ceil(edge) + 1, 0, limit); };
  const int x0 = static_cast<int>(low(changed.x0, window.width));
  const int y0 = static_cast<int>(low(changed.y0, window.height));
  const int x1 = static_cast<int>(high(changed.x1, window.width));
  const int y1 = static_cast<int>(high(changed.y1, window.height));
  if (x0 >= x1 || y0 >= y1) return std::nullopt;  // Off the window.
  return PixelBox{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
