/*
 * Builds tweens that move one shader property of a material to a given value. Each builder wraps
 * the key in a property type and hands it to Build, which pairs it with the target; the tween then
 * reads and writes the material through that pair. The forms without a key fill in the main colour
 * or main texture and forward to the keyed ones, so the two cannot drift apart.
 */
#include "framework/tween/material_tweens.h"

#include "framework/tween/property.h"

namespace Vandrel::TweenExtension {

using namespace platform;
using namespace detail;

namespace {

// The key is known only at run time, so it is a data member here, unlike in Accessors, where the
// template arguments are enough. The exact signatures in the parameter list also select the
// matching overload if a getter or setter has several.
template <class T, T (Material::*Getter)(MaterialKey) const, void (Material::*Setter)(MaterialKey, T)>
struct Keyed {
  T Get(const Material& material) const { return (material.*Getter)(key); }
  void Set(Material& material, T value) const { (material.*Setter)(key, value); }
  MaterialKey key;
};

using ColorProperty = Keyed<Color, &Material::GetColor, &Material::SetColor>;
using FloatProperty = Keyed<float, &Material::GetFloat, &Material::SetFloat>;
using VectorProperty = Keyed<Vector4, &Material::GetVector, &Material::SetVector>;
using TextureOffsetProperty = Keyed<Vector2, &Material::GetTextureOffset, &Material::SetTextureOffset>;
using TextureScaleProperty = Keyed<Vector2, &Material::GetTextureScale, &Material::SetTextureScale>;

}  // namespace

// The property object has to be passed along: the default argument of Build would not carry the
// caller's key.
TweenPtr TweenColor(Material* target, Color to, MaterialKey property, float duration) {
  return Build(target, to, duration, ColorProperty{property});
}
// The alpha of `to` is replaced at each write: storing (1, 0, 0, 0) over a colour whose alpha is
// 0.8 gives (1, 0, 0, 0.8).
TweenPtr TweenColorNoAlpha(Material* target, Color to, MaterialKey property, float duration) {
  return Build(target, to, duration, NoAlpha<ColorProperty>{{property}});
}
TweenPtr TweenColorAlpha(Material* target, float to, MaterialKey property, float duration) {
  return Build(target, to, duration, Alpha<ColorProperty>{{property}});
}
TweenPtr TweenFloat(Material* target, float to, MaterialKey property, float duration) {
  return Build(target, to, duration, FloatProperty{property});
}
TweenPtr TweenVector(Material* target, Vector4 to, MaterialKey property, float duration) {
  return Build(target, to, duration, VectorProperty{property});
}
TweenPtr TweenTextureOffset(Material* target, Vector2 to, MaterialKey property, float duration) {
  return Build(target, to, duration, TextureOffsetProperty{property});
}
TweenPtr TweenTextureScale(Material* target, Vector2 to, MaterialKey property, float duration) {
  return Build(target, to, duration, TextureScaleProperty{property});
}

TweenPtr TweenColor(Material* target, Color to, float duration) {
  return TweenColor(target, to, Material::MainColorId(), duration);
}
TweenPtr TweenColorNoAlpha(Material* target, Color to, float duration) {
  return TweenColorNoAlpha(target, to, Material::MainColorId(), duration);
}
TweenPtr TweenColorAlpha(Material* target, float to, float duration) {
  return TweenColorAlpha(target, to, Material::MainColorId(), duration);
}
TweenPtr TweenTextureOffset(Material* target, Vector2 to, float duration) {
  return TweenTextureOffset(target, to, Material::MainTextureId(), duration);
}
TweenPtr TweenTextureScale(Material* target, Vector2 to, float duration) {
  return TweenTextureScale(target, to, Material::MainTextureId(), duration);
}

}  // namespace Vandrel::TweenExtension
