// Flat triangles drawn over the scene, in the order they were added. Neighbours that share a texture and a
// clip rectangle become one batch. Refilling a list allocates nothing once it has been that full before.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

// A tint as the device takes it: bytes, the colour premultiplied by alpha.
struct PackedColor {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const PackedColor&) const = default;
};

// From straight (not premultiplied) channels, each kept within 0..1.
PackedColor Premultiply(float r, float g, float b, float a);

struct DrawVertex {
  float x = 0, y = 0;  // Pixels from the window's bottom-left corner.
  float u = 0, v = 0;  // (0, 0) is the texture's top-left corner.
  PackedColor color;
};

// Whole pixels from the window's bottom-left corner.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelBox&) const = default;
};

class DrawList {
 public:
  struct Batch {
    TexturePtr texture;
    std::optional<PixelBox> clip;
    bool opaque = false;  // Needs no blending.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // Empties the list for a window of this size.
  void Reset(int windowWidth, int windowHeight);

  // Applies to what is added from now on.
  void SetClip(std::optional<PixelBox> clip) { clip_ = clip; }

  // Without a texture the tint alone is drawn. Either winding is visible.
  void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                    std::span<const std::uint16_t> indices);
  // Corners in order around the quad. An opaque one that covers the window drops all that lies beneath it,
  // the scene included, so a full-screen backdrop should come as one quad.
  void AddQuad(const TexturePtr& texture, const std::array<DrawVertex, 4>& corners);

  std::span<const DrawVertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }
  std::span<const Batch> Batches() const { return batches_; }
  bool HidesScene() const { return hidesScene_; }

 private:
  void Append(const TexturePtr& texture, bool opaque, std::span<const DrawVertex> vertices,
              std::span<const std::uint16_t> indices);
  bool CoversWindow(const std::array<DrawVertex, 4>& corners) const;
  void DropAll();

  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::optional<PixelBox> clip_;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  bool hidesScene_ = false;
};

}  // namespace platform
