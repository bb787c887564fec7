/*
 * Turns a camera's settings and transform into matrices, point conversions, culling planes and the
 * View that a frame is drawn from. HalfExtent is the common root: the projection, the viewport
 * conversions and the pixel scale all take the visible size from it, so they agree on field of
 * view and aspect. Nothing is cached, so a changed field or window size shows in the next call.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/screen.h"
#include "platform/scene/transform.h"

namespace platform {

// An aspect set through SetAspect is not among the described fields.
void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("narrowestAspect", &Camera::narrowestAspect)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect)
      .Field("depth", &Camera::depth);
}

Camera* Camera::Main() {
  for (Camera* camera : EnabledList<Camera>::All()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }

void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

Rect Camera::PixelRect() const {
  return {Scale(rect.Position(), Screen::Size()), Scale(rect.Size(), Screen::Size())};
}

void Camera::SetPixelRect(Rect pixels) {
  const Vector2 window = Screen::Size();
  rect = {pixels.x / window.x, pixels.y / window.y, pixels.width / window.x, pixels.height / window.y};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // The floors of one pixel keep an empty rectangle from dividing by zero; it gives an aspect of
  // 1.
  return aspect_.value_or(std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f));
}

Vector2 Camera::HalfExtent(float distance) const {
  const float aspect = std::max(Aspect(), 1e-3f);
  const float height = orthographic ? orthographicSize
                                    : distance * std::tan(Clamp(fieldOfView, 1e-3f, 179.0f) / 2 * kDegToRad);
  // With an orthographicSize of 5, a narrowestAspect of 1 and an aspect of 0.5, the factor is 2:
  // the half height becomes 10 and the half width stays 5, as at aspect 1.
  return Vector2(aspect, 1) * height * std::max(narrowestAspect / aspect, 1.0f);
}

// Undoes the position first, then the rotation. The transform's scale is left out, so distances in
// camera space stay in world units.
Matrix4x4 Camera::WorldToCameraMatrix() const {
  return Matrix4x4::Rotate(Inverse(GetTransform().Rotation())) *
         Matrix4x4::Translate(-GetTransform().Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const Vector2 half = HalfExtent(1);
  if (orthographic)
    return Matrix4x4::Orthographic(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  // At distance 1 the half height is the tangent of half the angle, so atan brings back the field
  // of view with any widening for narrowestAspect included.
  return Matrix4x4::Perspective(2 * std::atan(half.y) * kRadToDeg, half.x / half.y, nearClipPlane,
                                farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = WorldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector2 half = HalfExtent(seen.z);
  // In the plane of a perspective camera nothing has an extent, so the middle stands in for a
  // division by zero. Behind it the extents turn negative and the point comes out mirrored; only a
  // negative z tells.
  if (half.y == 0) return {0.5f, 0.5f, seen.z};
  return {0.5f + 0.5f * seen.x / half.x, 0.5f + 0.5f * seen.y / half.y, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 across = Scale(Vector2(viewport) * 2 - Vector2::One(), HalfExtent(viewport.z));
  return GetTransform().Position() + GetTransform().Rotation() * Vector3(across, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  const Vector2 size = Max(pixels.Size(), Vector2::One());
  return {(screen.x - pixels.x) / size.x, (screen.y - pixels.y) / size.y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return Vector3(PixelRect().PointAt(Vector2(viewport)), viewport.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 start = ScreenToWorldPoint(Vector3(screen, nearClipPlane));
  return {start, ScreenToWorldPoint(Vector3(screen, farClipPlane)) - start};
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
  const Matrix4x4 rows = Transpose(ProjectionMatrix() * WorldToCameraMatrix());
  std::array<Plane, 6> planes;
  for (int i = 0; i < 6; ++i) {
    // A point is inside while -w <= x, y, z <= w in clip space. So the w row plus the x row gives
    // the left plane and minus it the right; i / 2 picks the axis.
    const Vector4 terms = rows.columns[3] + rows.columns[i / 2] * (i % 2 == 0 ? 1.0f : -1.0f);
    const float length = Vector3(terms).Magnitude();
    planes[i].normal = Vector3(terms) / length;
    planes[i].distance = terms.w / length;
  }
  return planes;
}

bool Camera::Sees(const Bounds& bounds) const {
  const auto planes = FrustumPlanes();
  return std::none_of(planes.begin(), planes.end(), [&](const Plane& plane) {
    // The dot product is how far the box reaches along the normal: extents of 1 and a normal of
    // (0.6, 0.8, 0) give 1.4, so a centre 1.5 outside is culled and one 1.3 outside is not.
    return plane.SignedDistance(bounds.center) + Dot(Max(plane.normal, -plane.normal), bounds.extents) < 0;
  });
}

View Camera::GetView() const {
  const Transform& transform = GetTransform();
  const Rect pixels = PixelRect();
  View view;
  view.viewport = {RoundToInt(pixels.x), RoundToInt(pixels.y), PixelWidth(), PixelHeight()};
  view.background = backgroundColor;
  view.viewProjection = ProjectionMatrix() * WorldToCameraMatrix();
  view.right = transform.Right();
  view.up = transform.Up();
  view.forward = transform.Forward();
  view.eye = orthographic ? Vector4(-view.forward, 0) : Vector4(transform.Position(), 1);
  // World height per pixel at distance 1: an orthographicSize of 5 over 500 pixels gives 0.02.
  // View::PixelSize multiplies by w to suit the point's distance.
  view.pixelScale = 2 * HalfExtent(1).y / std::max(pixels.height, 1.0f);
  return view;
}

}  // namespace platform
