/*
 * Draws a sprite as one textured quad. LocalBounds derives its rectangle from the native size and
 * the pivot, and serves both GetBounds and Draw. Draw also works out how large the picture appears
 * in the current view, which decides the texture's resolution but not the quad's size.
 */
#include "platform/ui/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace platform {
namespace {

// Rounded up to a step of the square root of 2, so that a sprite that pulses is not rasterised every frame.
float RasterScale(float scale) { return std::exp2(std::ceil(2 * std::log2(std::max(scale, 1e-3f))) / 2); }

}  // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("pivot", &SpriteRenderer::pivot);
}

Bounds SpriteRenderer::LocalBounds() const {
  const Vector2 size = sprite ? sprite->NativeSize() / Sprite::kPixelsPerUnit : Vector2();
  // A pivot of (0, 0) on a 2 by 1 sprite puts the centre at (1, 0.5), and so the lower left corner
  // at the object.
  return {Vector3(Scale(Vector2(0.5f, 0.5f) - pivot, size)), Vector3(size)};
}

void SpriteRenderer::Draw(Frame& frame) {
  const float pixel = frame.CurrentView().PixelSize(GetTransform().Position());
  // Written as a negation so that NaN is turned away too.
  if (!sprite || !(pixel > 0)) return;
  const Vector3 scale = GetTransform().WorldScale();
  const float shown = std::max(std::abs(scale.x), std::abs(scale.y)) / (Sprite::kPixelsPerUnit * pixel);

  const Vector3 low = LocalBounds().Min(), high = LocalBounds().Max();
  const PackedColor tint = Premultiply(color.r, color.g, color.b, color.a);
  const Vertex corners[] = {{{low.x, low.y, 0}, Vector3::Back(), {0, 1}, tint},
                            {{low.x, high.y, 0}, Vector3::Back(), {0, 0}, tint},
                            {{high.x, high.y, 0}, Vector3::Back(), {1, 0}, tint},
                            {{high.x, low.y, 0}, Vector3::Back(), {1, 1}, tint}};
  // Shown scales of 1.1 and 1.4 both ask for 1.41 times the native size, so one raster serves
  // them.
  DrawLocal(frame, frame.AddQuads(corners), sprite->TextureFor(sprite->NativeSize() * RasterScale(shown)));
}

}  // namespace platform
