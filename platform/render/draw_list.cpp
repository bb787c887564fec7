/*
 * Collects overlay triangles into shared vertex and index arrays, cut into batches by texture,
 * clip and opacity. Both adders end in Append, which extends the last batch or opens a new one.
 * Reset must come before filling, since AddQuad compares its corners with the window size stored
 * there to spot a backdrop that makes everything beneath it needless.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/error.h"

namespace platform {
namespace {

// NaN gives 0.
float Unit(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

// Rounds to the nearest byte, so 0.5 becomes 128. The value must already lie within 0..1.
std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(unit * 255 + 0.5f); }

bool IsOpaque(const TexturePtr& texture, std::span<const DrawVertex> vertices) {
  if (texture && !texture->IsOpaque()) return false;
  return std::all_of(vertices.begin(), vertices.end(), [](const DrawVertex& v) { return v.color.a == 255; });
}

}  // namespace

// Channels are clamped before they are multiplied, so no colour byte exceeds the alpha byte: red 1
// at alpha 0.5 gives 128 for both.
PackedColor Premultiply(float r, float g, float b, float a) {
  const float alpha = Unit(a);
  return {ToByte(Unit(r) * alpha), ToByte(Unit(g) * alpha), ToByte(Unit(b) * alpha), ToByte(alpha)};
}

void DrawList::Reset(int windowWidth, int windowHeight) {
  DropAll();
  clip_.reset();
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  hidesScene_ = false;
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint16_t> indices) {
  // Both checks come before Append, so a bad index leaves the list as it was.
  if (indices.size() % 3 != 0) throw ArgumentError("Indices come three to a triangle.", "indices");
  for (const std::uint16_t index : indices) {
    if (index >= vertices.size()) ThrowIndexError(index, vertices.size());
  }
  if (!indices.empty()) Append(texture, false, vertices, indices);
}

void DrawList::AddQuad(const TexturePtr& texture, const std::array<DrawVertex, 4>& corners) {
  static constexpr std::uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
  const bool backdrop = !clip_ && CoversWindow(corners) && IsOpaque(texture, corners);
  if (backdrop) {
    // Must precede Append, or the backdrop would be dropped too. hidesScene_ then stays set until
    // Reset, whatever is added on top.
    DropAll();
    hidesScene_ = true;
  }
  Append(texture, backdrop, corners, kIndices);
}

void DrawList::Append(const TexturePtr& texture, bool opaque, std::span<const DrawVertex> vertices,
                      std::span<const std::uint16_t> indices) {
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  // Only the last batch may grow; joining an earlier one would change the drawing order.
  if (!last || last->texture != texture || last->clip != clip_ || last->opaque != opaque) {
    batches_.push_back({texture, clip_, opaque, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Indices arrive relative to their own vertices: in a second quad, after four vertices, index 2
  // becomes 6.
  for (const std::uint16_t index : indices) indices_.push_back(base + index);
  batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

// True when each corner of the quad lies at or beyond a different corner of the window.
bool DrawList::CoversWindow(const std::array<DrawVertex, 4>& corners) const {
  constexpr float kSlack = 0.25f;  // Short of the outermost pixels' centres.
  unsigned reached = 0;
  for (const DrawVertex& corner : corners) {
    const bool right = corner.x >= windowWidth_ - kSlack;
    const bool top = corner.y >= windowHeight_ - kSlack;
    if (!(right || corner.x <= kSlack) || !(top || corner.y <= kSlack)) return false;
    // One bit per window corner, 0 for the lower left up to 3 for the upper right. Two quad
    // corners at the same one leave a bit unset, and the test fails.
    reached |= 1u << (right + 2 * top);
  }
  return reached == 0b1111;
}

// Leaves clip_ and hidesScene_ alone, as AddQuad also calls this in the middle of filling.
void DrawList::DropAll() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace platform
