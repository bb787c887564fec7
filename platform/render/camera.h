// A view of the scene along its transform's forward axis. Screen points are pixels from the window's lower
// left corner, viewport points run from (0, 0) to (1, 1) over the camera's rectangle, and the z of both is
// the distance in front of the camera.
#pragma once

#include <array>
#include <optional>

#include "platform/math/bounds.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/render/frame.h"
#include "platform/scene/component.h"

namespace platform {

class Camera : public Component {
 public:
  // Depth runs from near to far, as is usual in OpenGL.
  static constexpr bool kReversedDepth = false;

  static void Describe(TypeBuilder<Camera>& type);

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* Main();

  Rect PixelRect() const;
  void SetPixelRect(Rect pixels);
  int PixelWidth() const { return RoundToInt(PixelRect().width); }
  int PixelHeight() const { return RoundToInt(PixelRect().height); }

  // Width over height: the rectangle's, unless one has been set.
  float Aspect() const;
  void SetAspect(std::optional<float> aspect) { aspect_ = aspect; }

  Matrix4x4 WorldToCameraMatrix() const;  // Camera space looks along +z.
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
  }
  Vector3 ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
  }
  // Starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;

  // Left, right, bottom, top, near, far; their normals point inward.
  std::array<Plane, 6> FrustumPlanes() const;
  // False only when the box lies wholly outside one of those planes.
  bool Sees(const Bounds& bounds) const;

  View GetView() const;

  float fieldOfView = 60;  // Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  // Half the height seen, in world units.
  // In a rectangle narrower than this the view grows taller, so that it keeps the width it has at this
  // aspect.
  float narrowestAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::Black();
  Rect rect{0, 0, 1, 1};  // In fractions of the window.
  float depth = 0;        // Cameras draw from the lowest to the highest.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the width and height seen at a distance.
  Vector2 HalfExtent(float distance) const;

  std::optional<float> aspect_;
};

}  // namespace platform
