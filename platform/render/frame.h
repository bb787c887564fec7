// One frame as plain data: what each camera sees, in drawing order, and the overlay. Renderers fill it
// without a window; the host's device draws it. It points into materials, so it is valid until the frame's
// end.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/render/draw_list.h"

namespace platform {

class Material;
struct ShaderPass;

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  PackedColor color;
};

// A run of the frame's indices.
struct Geometry {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// One pass of a material over one piece of geometry.
struct DrawItem {
  const Material* material = nullptr;
  const ShaderPass* pass = nullptr;
  TexturePtr texture;  // Stands in for the material's main texture.
  Matrix4x4 model;
  Geometry geometry;
  int order = 0;
  float depth = 0;  // Along the line of sight.
  std::uint32_t sequence = 0;
};

struct Lighting {
  Vector3 toLight = Vector3::Up();
  Color color = Color::White();  // With the intensity multiplied in.
  Color shadowColor = Color::Black();
  float shadowStrength = 1;
};

struct View {
  // The world size of one pixel at a point.
  float PixelSize(Vector3 point) const { return pixelScale * (viewProjection * Vector4(point, 1)).w; }
  Vector3 ToCamera(Vector3 point) const { return (Vector3(eye) - point * eye.w).Normalized(); }

  PixelBox viewport;
  Color background;
  Matrix4x4 viewProjection;
  Vector4 eye;  // The camera's position and 1; for an orthographic camera the direction toward it and 0.
  Vector3 right, up, forward;
  float pixelScale = 0;

  // Its run of the frame's items. The first `stillCount` are of still passes; while `stillKey` stays the
  // same, so does the picture that they make.
  std::uint32_t firstItem = 0;
  std::uint32_t itemCount = 0;
  std::uint32_t stillCount = 0;
  std::uint64_t stillKey = 0;
};

// Every mesh of the game is small or changes each frame, so all geometry goes through one pair of buffers.
// Refilling a frame allocates nothing once it has been that full before.
class Frame {
 public:
  void Reset(int width, int height);

  void BeginView(const View& view);
  const View& CurrentView() const { return views_.back(); }
  void EndView();

  // The indices must lie within `vertices`.
  Geometry AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
  // Each four vertices run round a quad.
  Geometry AddQuads(std::span<const Vertex> vertices);
  // Each three vertices are one edge, the middle and the other edge of a ribbon. With a seam down its middle,
  // a fold on the inside of a bend does not reach the outside.
  Geometry AddRibbon(std::span<const Vertex> vertices);

  // Draws `geometry` with every pass of `material`. Items go by the pass's order plus `sortingOrder`, then
  // from the farthest `center` to the nearest, then in the order they were added.
  struct Placement {
    Matrix4x4 model;
    Vector3 center;
    int sortingOrder = 0;
  };
  void Draw(Geometry geometry, const Material& material, const Placement& placement,
            const TexturePtr& texture = nullptr);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const View> Views() const { return views_; }
  std::span<const DrawItem> Items(const View& view) const;
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }

  // A digest of everything that a device reads to draw the frame, textures and materials included, but the
  // overlay's vertices: while it and they stay the same, so does the picture.
  std::uint64_t Key() const;

  Lighting lighting;
  DrawList overlay;
  // Passes of materials that no view shows, for the device to draw once out of sight, so that it is ready
  // for the frame that shows them. Only their material and pass are set.
  std::vector<DrawItem> warmUps;

 private:
  // Appends the vertices, and `pattern` once for every `stride` of them, `repeats` times.
  Geometry Append(std::span<const Vertex> vertices, std::span<const int> pattern, std::size_t repeats,
                  std::uint32_t stride);
  std::uint64_t StillKey(const View& view) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<View> views_;
  std::vector<DrawItem> items_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace platform
