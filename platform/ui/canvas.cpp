/*
 * Fits a root canvas to the screen and tells how its tree is seen. Scale and camera are read from
 * the outermost canvas, so a nested one gives the same answers as its root. Enabling fits the
 * canvas and then adds it to CanvasStack, which draws it; disabling takes it out.
 */
#include "platform/ui/canvas.h"

#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/canvas_stack.h"

namespace platform {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("sortingOrder", &Canvas::sortingOrder_)
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance);
}

const Canvas& Canvas::Root() const {
  const Canvas* root = this;
  // Goes on to the top of the tree instead of stopping at the first canvas found, so the outermost
  // one wins.
  for (const Transform* above = GetTransform().Parent(); above; above = above->Parent()) {
    if (const Canvas* canvas = above->GetComponent<Canvas>()) root = canvas;
  }
  return *root;
}

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = Root().GetComponent<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

Camera* Canvas::ViewCamera() const {
  const Canvas& root = Root();
  return root.renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera.Get();
}

void Canvas::FitToScreen() {
  const Camera* camera = ViewCamera();
  if (!IsRoot() || (camera && renderMode == RenderMode::WorldSpace)) return;
  const auto toWorld = [&](Vector2 pixel) {
    return camera ? camera->ScreenToWorldPoint(Vector3(pixel, planeDistance)) : Vector3(pixel);
  };
  // At least a pixel each way, as the height is a divisor below.
  const Vector2 screen = Max(Screen::Size(), Vector2::One());
  const float scale = ScaleFactor();
  RectTransform& rect = GetRectTransform();
  rect.SetSize(screen / scale);
  // Canvas units to pixels, times the world length of one pixel on the canvas's plane. For an
  // overlay that length is 1. If a camera shows 10 world units over 1920 pixels, a scale factor of
  // 0.5 gives 0.5 * 10 / 1920, about 0.0026.
  rect.SetLocalScale(Vector3::One() * (scale * (Distance(toWorld({0, screen.y}), toWorld({})) / screen.y)));
  rect.SetRotation(camera ? camera->GetTransform().Rotation() : Quaternion());
  // The position is that of the pivot: a pivot of (0.5, 0.5) goes to the middle of the screen.
  rect.SetPosition(toWorld(Scale(screen, rect.Pivot())));
}

void Canvas::Affect(Placement& placement) const {
  // Replaces the order of the canvas above and is not added to it. Pointers, in contrast, are only
  // ever switched off here, not on again.
  placement.sortingOrder = sortingOrder_;
  const GraphicRaycaster* raycaster = GetComponent<GraphicRaycaster>();
  if (raycaster && !raycaster->IsEnabled()) placement.takesPointers = false;
}

void Canvas::OnEnable() {
  FitToScreen();
  CanvasStack::Add(*this);
}

void Canvas::OnDisable() { CanvasStack::Remove(*this); }

Vector2 UiWorldToScreenPoint(const Camera* camera, Vector3 world) {
  return Vector2(camera ? camera->WorldToScreenPoint(world) : world);
}

}  // namespace platform
