// A sprite in the scene, in its object's xy plane. It draws over lit things, however far away it is.
#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  Bounds GetBounds() const override { return ToWorld(LocalBounds()); }
  void Draw(Frame& frame) override;

  Ref<Sprite> sprite;
  Color color = Color::White();
  Vector2 pivot{0.5f, 0.5f};  // The point of the picture at the object's position, from its lower left.

 private:
  Bounds LocalBounds() const;
};

}  // namespace platform
