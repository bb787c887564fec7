/*
 * Derives sizes, planes and depth constants from a camera's matrices and clip distances. Both size
 * conversions use the same units-per-pixel scale, one multiplying and the other dividing, so each
 * undoes the other. The camera lookup is the one function here that accepts a missing camera.
 */
#include "framework/util/cameras.h"

namespace Vandrel::C {

using namespace platform;

namespace {

// From the projection, as a narrow window widens the view beyond the camera's own settings.
float UnitsPerPixel(const Camera& camera, float distance) {
  // An orthographic view has the same height at any distance. In perspective, a matrix element of
  // 2 at distance 10 gives a half height of 5, so 1000 pixels cover 10 units, 0.01 each.
  const float halfHeight = (camera.orthographic ? 1 : distance) / camera.ProjectionMatrix()(1, 1);
  return 2 * halfHeight / static_cast<float>(camera.PixelHeight());
}

}  // namespace

float ScreenToWorldSize(const Camera* camera, float pixelSize, float clipPlane) {
  return pixelSize * UnitsPerPixel(Deref(camera), clipPlane);
}

float WorldToScreenSize(const Camera* camera, float worldSize, float clipPlane) {
  return worldSize / UnitsPerPixel(Deref(camera), clipPlane);
}

Vector4 GetClipPlane(const Camera* camera, Vector3 point, Vector3 normal) {
  const Matrix4x4 toCamera = Deref(camera).WorldToCameraMatrix();
  // The normal is a direction and must only turn with the camera, while the point must also be
  // shifted.
  const Plane plane(toCamera.MultiplyVector(normal), toCamera.MultiplyPoint3x4(point));
  return Vector4(plane.normal, plane.distance);
}

Vector4 GetZBufferParams(const Camera* camera) {
  // The distances at which the buffer holds 0 and 1.
  const double farthest = Deref(camera).farClipPlane, nearest = camera->nearClipPlane;
  // With near 1, far 100 and reversed depth, z is 0.99 and w 0.01: a stored 1 gives distance 1 and
  // a stored 0 gives 100.
  const double atZero = Camera::kReversedDepth ? farthest : nearest;
  const double atOne = Camera::kReversedDepth ? nearest : farthest;
  return {static_cast<float>(farthest / atOne - farthest / atZero), static_cast<float>(farthest / atZero),
          static_cast<float>(1 / atOne - 1 / atZero), static_cast<float>(1 / atZero)};
}

Camera* GetCamera(Camera* camera, const SceneObject* gameObject) {
  if (!camera && gameObject) camera = gameObject->GetComponent<Camera>();
  return camera ? camera : Camera::Main();
}

bool IsVisibleFrom(const Renderer* renderer, const Camera* camera) {
  return Deref(camera).Sees(Deref(renderer).GetBounds());
}

}  // namespace Vandrel::C
