#include "platform/render/frame.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/render/material.h"

namespace platform {
namespace {

// Folds values without padding into a hash, four bytes at a time.
class Hasher {
 public:
  // A value of fewer bytes would be lost in part or whole: a bool goes in as an int.
  template <class... T>
  void Add(const T&... values) {
    static_assert(((sizeof(T) % sizeof(std::uint32_t) == 0) && ...));
    (AddBytes(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }
  template <class T>
  void AddAll(std::span<const T> values) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    AddBytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
  }
  std::uint64_t Result() const { return hash_; }

 private:
  void AddBytes(const char* bytes, std::size_t size) {
    for (std::uint32_t word; size >= sizeof word; bytes += sizeof word, size -= sizeof word) {
      std::memcpy(&word, bytes, sizeof word);
      hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15u;
      hash_ ^= hash_ >> 32;
    }
  }

  std::uint64_t hash_ = 1;
};

bool DrawnBefore(const DrawItem& a, const DrawItem& b) {
  return std::tuple(!a.pass->still, a.order, -a.depth, a.sequence) <
         std::tuple(!b.pass->still, b.order, -b.depth, b.sequence);
}

}  // namespace

void Frame::Reset(int width, int height) {
  width_ = width;
  height_ = height;
  lighting = {};
  warmUps.clear();
  views_.clear();
  items_.clear();
  vertices_.clear();
  indices_.clear();
  overlay.Reset(width, height);
}

void Frame::BeginView(const View& view) {
  views_.push_back(view);
  views_.back().firstItem = static_cast<std::uint32_t>(items_.size());
}

void Frame::EndView() {
  View& view = views_.back();
  const auto first = items_.begin() + view.firstItem;
  std::sort(first, items_.end(), DrawnBefore);
  view.itemCount = static_cast<std::uint32_t>(items_.end() - first);
  view.stillCount = static_cast<std::uint32_t>(
      std::count_if(first, items_.end(), [](const DrawItem& item) { return item.pass->still; }));
  view.stillKey = StillKey(view);
}

Geometry Frame::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  return Append(vertices, indices, 1, 0);
}

Geometry Frame::AddQuads(std::span<const Vertex> vertices) {
  static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
  return Append(vertices, kQuad, vertices.size() / 4, 4);
}

Geometry Frame::AddRibbon(std::span<const Vertex> vertices) {
  static constexpr int kSpan[] = {0, 1, 3, 3, 1, 4, 1, 2, 4, 4, 2, 5};
  return Append(vertices, kSpan, std::max<std::size_t>(vertices.size() / 3, 1) - 1, 3);
}

Geometry Frame::Append(std::span<const Vertex> vertices, std::span<const int> pattern, std::size_t repeats,
                       std::uint32_t stride) {
  const Geometry geometry{static_cast<std::uint32_t>(indices_.size()),
                          static_cast<std::uint32_t>(pattern.size() * repeats)};
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (std::size_t i = 0; i < repeats; ++i, base += stride) {
    for (const int index : pattern) indices_.push_back(base + index);
  }
  return geometry;
}

void Frame::Draw(Geometry geometry, const Material& material, const Placement& placement,
                 const TexturePtr& texture) {
  const float depth = Dot(placement.center, CurrentView().forward);
  // A position that is not a number can't be seen, and would break the sort.
  if (geometry.indexCount == 0 || !std::isfinite(depth)) return;
  for (const ShaderPass& pass : material.Passes()) {
    items_.push_back({&material, &pass, texture, placement.model, geometry,
                      SaturatingAdd(pass.order, placement.sortingOrder), depth,
                      static_cast<std::uint32_t>(items_.size())});
  }
}

std::span<const DrawItem> Frame::Items(const View& view) const {
  return std::span(items_).subspan(view.firstItem, view.itemCount);
}

// Views, items and batches are taken apart whole, so that a field added to one of them stops this from
// compiling until it is hashed or said to be left out, and the test of the key wants a row for it too. The
// lighting, the vertices and the pieces of geometry go in whole; textures and materials count their edits.
// The warm-ups stay out, as the host draws a frame that has any whole.
std::uint64_t Frame::Key() const {
  Hasher hasher;
  hasher.Add(width_, height_, lighting, Texture::Edits(), views_.size());
  for (const View& view : views_) {
    // The axes only place vertices, the first item follows from the counts before it, and the still key
    // from the items.
    [[maybe_unused]] const auto& [viewport, background, viewProjection, eye, right, up, forward, pixelScale,
                                  firstItem, itemCount, stillCount, stillKey] = view;
    hasher.Add(viewport, background, viewProjection, eye, pixelScale, itemCount, stillCount);
    for (const DrawItem& item : Items(view)) {
      // The order, depth and sequence are spent on sorting.
      [[maybe_unused]] const auto& [material, pass, texture, model, geometry, order, depth, sequence] = item;
      hasher.Add(material, material->Revision(), pass, texture.get(), model, geometry);
    }
  }
  hasher.AddAll(Vertices());
  hasher.AddAll(Indices());
  hasher.Add(int{overlay.HidesScene()});
  for (const DrawList::Batch& batch : overlay.Batches()) {
    const auto& [texture, clip, opaque, firstIndex, indexCount] = batch;
    hasher.Add(texture.get(), int{clip.has_value()}, clip.value_or(PixelBox{}), int{opaque}, firstIndex,
               indexCount);
  }
  hasher.Add(overlay.Vertices().size());
  hasher.AddAll(overlay.Indices());
  return hasher.Result();
}

std::uint64_t Frame::StillKey(const View& view) const {
  Hasher hasher;
  hasher.Add(view.viewport, view.background, view.viewProjection, lighting);
  for (const DrawItem& item : Items(view).first(view.stillCount)) {
    hasher.Add(item.material->Revision(), item.model);
    for (std::uint32_t i = 0; i < item.geometry.indexCount; ++i) {
      hasher.Add(vertices_[indices_[item.geometry.firstIndex + i]]);
    }
  }
  return hasher.Result();
}

}  // namespace platform
