// Bands that face the camera: one through given points, and one that follows its object.
#pragma once

#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

// Colour and width change evenly from the first point to the last.
class BandRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<BandRenderer>& type);

  Bounds GetBounds() const override;
  void Draw(Frame& frame) override;

  Color startColor = Color::White();
  Color endColor = Color::White();
  float startWidth = 1;
  float endWidth = 1;

 protected:
  // In world space.
  virtual std::span<const Vector3> Points() const = 0;

 private:
  std::vector<Vertex> vertices_;
};

class LineRenderer : public BandRenderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  std::vector<Vector3> positions;  // In world space.

 protected:
  std::span<const Vector3> Points() const override { return positions; }
};

// Starts at its object and runs back along the way that it came.
class TrailRenderer : public BandRenderer {
 public:
  static void Describe(TypeBuilder<TrailRenderer>& type);

  float time = 5;  // Seconds that a point lasts.

 protected:
  std::span<const Vector3> Points() const override { return points_; }
  void OnLateStep() override;

 private:
  // Newest first, with the game time at which the object arrived at each.
  std::vector<Vector3> points_;
  std::vector<double> times_;
};

}  // namespace platform
