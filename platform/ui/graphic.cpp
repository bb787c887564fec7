/*
 * Draws a canvas graphic together with the shadows and outlines attached to the same scene object.
 * Draw lets the concrete graphic prepare once, then paints the effect copies and finally the
 * graphic itself, so the copies lie beneath it. Shadow and Outline paint nothing themselves; they
 * only say how many copies there are and where each goes.
 */
#include "platform/ui/graphic.h"

#include "platform/core/registry.h"
#include "platform/ui/placement.h"

namespace platform {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Draw(DrawList& list, const Placement& placement) {
  const Vector2 stretch = placement.toScreen.Stretch();
  if (!(color_.a > 0 && stretch.x > 0 && stretch.y > 0)) return;
  Prepare(placement);
  for (const Component* component : GetObject().Components()) {
    const auto* effect = dynamic_cast<const Shadow*>(component);
    if (!effect || !effect->IsEnabled()) continue;
    Placement shifted = placement;
    // Copies pile up, and they show through a fading graphic, so they have to fade faster than it does.
    const float fade = color_.a * placement.tint.a;
    // Paint gets the effect's colour here, so the graphic's own alpha reaches a copy only through
    // this tint: 0.5 becomes 0.125.
    shifted.tint.a = fade * fade * fade;
    for (int copy = 0; copy < effect->CopyCount(); ++copy) {
      shifted.toScreen.origin = placement.toScreen.Apply(effect->CopyOffset(copy));
      Paint(list, shifted, effect->effectColor);
    }
  }
  Paint(list, placement, color_);
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
  type.Field("effectColor", &Shadow::effectColor).Field("effectDistance", &Shadow::effectDistance);
}

void Outline::Describe(TypeBuilder<Outline>& type) { type.Base<Shadow>(); }

// Twelve copies stand 30 degrees apart on an ellipse whose radii are effectDistance: with {3, 3},
// copy 0 lies at (3, 0) and copy 3 at (0, 3).
Vector2 Outline::CopyOffset(int copy) const {
  const float angle = 2 * kPi * copy / CopyCount();
  return Scale(effectDistance, {std::cos(angle), std::sin(angle)});
}

}  // namespace platform
