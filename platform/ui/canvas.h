// The root of a tree of UI elements, or a part of such a tree that is sorted on its own.
#pragma once

#include "platform/ui/canvas_element.h"

namespace platform {

class Camera;

enum class RenderMode {
  ScreenSpaceOverlay,  // covers the screen; world units are pixels
  ScreenSpaceCamera,   // covers the screen from a plane in front of its camera
  WorldSpace,          // stays where it is put, and is seen through its camera; always drawn over the scene
};

class Canvas : public CanvasElement {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  const Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }
  // Pixels to a canvas unit.
  float ScaleFactor() const;
  // The camera through which the tree is seen; null for an overlay.
  Camera* ViewCamera() const;

  // Gives a root canvas the size of the screen. Done when it is enabled and every frame.
  void FitToScreen();

  void Affect(Placement& placement) const override;

  // These count on a root canvas only. Without a camera it is an overlay, whatever its mode.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
};

// Optional beside a canvas: while it is switched off, the canvas's graphics let pointers through.
class GraphicRaycaster : public Component {};

// Where a point of a UI tree is on the screen. `camera` is the canvas's view camera.
Vector2 UiWorldToScreenPoint(const Camera* camera, Vector3 world);

}  // namespace platform
