// Sizes, planes and visibility as a camera has them. A missing argument is the null-reference error.
#pragma once

#include "framework/math/common.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Vandrel::C {

using platform::Camera;

// Between pixels and world units, `clipPlane` in front of the camera.
float ScreenToWorldSize(const Camera* camera, float pixelSize, float clipPlane);
float WorldToScreenSize(const Camera* camera, float worldSize, float clipPlane);

// A plane of the world in camera space: its normal, then its distance.
Vector4 GetClipPlane(const Camera* camera, Vector3 point, Vector3 normal);
// What a shader needs to undo the depth buffer's curve: a stored depth d is 1 / (z * d + w) away.
Vector4 GetZBufferParams(const Camera* camera);

// `camera`, or else the object's, or else the main one. Each may be missing.
Camera* GetCamera(Camera* camera, const platform::SceneObject* gameObject = nullptr);
bool IsVisibleFrom(const platform::Renderer* renderer, const Camera* camera);

}  // namespace Vandrel::C
