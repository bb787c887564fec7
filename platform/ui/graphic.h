// Whatever a canvas draws, and the effects that repeat it beneath itself. One graphic to a scene object.
#pragma once

#include "platform/math/color.h"
#include "platform/ui/canvas_element.h"

namespace platform {

class DrawList;

class Graphic : public CanvasElement {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // With its effects.
  void Draw(DrawList& list, const Placement& placement);

  bool raycastTarget = true;

 protected:
  // Once a frame, before Paint: lays out and picks what to rasterise.
  virtual void Prepare(const Placement& placement) = 0;
  virtual void Paint(DrawList& list, const Placement& placement, Color color) = 0;

 private:
  Color color_ = Color::White();
};

class Shadow : public Component {
 public:
  static void Describe(TypeBuilder<Shadow>& type);

  virtual int CopyCount() const { return 1; }
  virtual Vector2 CopyOffset(int) const { return effectDistance; }

  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{0, -4};
};

class Outline : public Shadow {
 public:
  static void Describe(TypeBuilder<Outline>& type);

  Outline() { effectDistance = {3, 3}; }
  int CopyCount() const override { return 12; }
  Vector2 CopyOffset(int copy) const override;
};

}  // namespace platform
