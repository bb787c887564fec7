#include "platform/kits/rope/rope_renderer.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/kits/rope/rope_actor.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace platform::rope {
namespace {

// A span between two particles is cut into more pieces the more it bends, each turning by about this many
// radians.
constexpr float kTurnPerPiece = 0.12f;
constexpr int kMostPieces = 5;
// In radii: a shadow fades on the inside of a bend that is tighter than this.
constexpr float kShadowRoom = 5;

// A piece of a cubic B-spline. It passes inside the particles at a bend rather than through them, which irons
// out the kinks that contacts leave in a chain of straight links.
struct Span {
  Span(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
      : a((p0 + p1 * 4 + p2) / 6),
        b((p2 - p0) / 2),
        c((p0 + p2) / 2 - p1),
        d((p3 - p0) / 6 + (p1 - p2) / 2) {}

  Vector3 Point(float t) const { return a + (b + (c + d * t) * t) * t; }
  Vector3 Direction(float t) const { return (b + (c * 2 + d * (3 * t)) * t).Normalized(); }

  Vector3 a, b, c, d;
};

// Beyond each end the chain goes straight on, which makes the spline end exactly on the pin.
Span SpanAfter(std::span<const Vector3> points, std::size_t i) {
  const Vector3 from = points[i], to = points[i + 1];
  return {i > 0 ? points[i - 1] : from * 2 - to, from, to,
          i + 2 < points.size() ? points[i + 2] : to * 2 - from};
}

Vector2 FromAbove(Vector3 v) { return {v.x, v.z}; }

// A wide ribbon folds over itself on the inside of a bend, where its shadow would pile up in streaks, and it
// stops short at the rope's ends.
void FadeShadows(std::span<Vertex> vertices, float radius) {
  for (std::size_t middle = 4; middle + 3 < vertices.size(); middle += 3) {
    const Vertex &before = vertices[middle - 3], &after = vertices[middle + 3];
    const Vector2 from = FromAbove(before.normal).Normalized(), to = FromAbove(after.normal).Normalized();
    const float run = FromAbove(after.position - before.position).Magnitude();
    const float room = run / (Distance(from, to) * kShadowRoom * radius + kTinyLength);
    vertices[Cross(from, to) > 0 ? middle + 1 : middle - 1].color = Premultiply(1, 1, 1, 1.5f * room - 0.5f);
    vertices[middle].color = Premultiply(1, 1, 1, 0.3f + 2 * room);
  }
  for (const auto end : {vertices.first(3), vertices.last(3)}) {
    for (Vertex& vertex : end) vertex.color = Premultiply(1, 1, 1, 0);
  }
}

}  // namespace

void RopeRenderer::Describe(TypeBuilder<RopeRenderer>& type) { type.Base<Renderer>(); }

Bounds RopeRenderer::GetBounds() const {
  const auto actor = GetComponent<RopeActor>();
  if (!actor) return ToWorld({});
  const Vector3 size = Vector3::One() * (2 * actor->Radius());
  return BoundsOf(actor->Points(), GetTransform().Position(),
                  [size](Vector3 point) { return Bounds(point, size); });
}

void RopeRenderer::Draw(Frame& frame) {
  const auto actor = GetComponent<RopeActor>();
  const auto skin = GetComponent<MeshRenderer>();
  if (!actor || actor->Points().size() < 2 || !skin || !skin->SharedMaterial()) return;
  if (builtRevision_ != actor->Revision()) Rebuild(*actor);
  DrawInWorld(frame, frame.AddRibbon(vertices_), *skin->SharedMaterial());
}

void RopeRenderer::Rebuild(const RopeActor& actor) {
  builtRevision_ = actor.Revision();
  const auto points = actor.Points();
  vertices_.clear();
  vertices_.reserve(3 * kMostPieces * points.size());

  float length = 0;
  const auto addSection = [&](const Span& span, float t) {
    const Vector3 center = span.Point(t);
    const Vector3 tangent = span.Direction(t) * actor.Radius();
    if (!vertices_.empty()) length += Distance(center, vertices_.back().position);
    for (const float side : {-1.0f, 0.0f, 1.0f}) vertices_.push_back({center, tangent, {side, length}});
  };
  addSection(SpanAfter(points, 0), 0);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Span span = SpanAfter(points, i);
    const float turn = Distance(span.Direction(0), span.Direction(1));
    const int pieces = Clamp(CeilToInt(turn / kTurnPerPiece), 1, kMostPieces);
    for (int piece = 1; piece <= pieces; ++piece) addSection(span, static_cast<float>(piece) / pieces);
  }
  // Measured from the middle, the strands run out of both pins alike as the rope is pulled longer.
  for (Vertex& vertex : vertices_) vertex.uv.y -= length / 2;
  FadeShadows(vertices_, actor.Radius());
}

}  // namespace platform::rope
