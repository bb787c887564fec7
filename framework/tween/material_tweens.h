// Tween builders for materials. See tween_extension.h for what all builders share.
#pragma once

#include "framework/tween/interpolators.h"
#include "framework/tween/itween.h"
#include "platform/render/material.h"

namespace Vandrel::TweenExtension {

using MaterialKey = platform::Material::Key;  // A shader property's name, or its id.

TweenPtr TweenColor(platform::Material* target, platform::Color to, MaterialKey property, float duration);
TweenPtr TweenColorNoAlpha(platform::Material* target, platform::Color to, MaterialKey property,
                           float duration);
// Only component 3 of the colour changes: writing 0.5 over (0.2, 0.4, 0.6, 1) gives (0.2, 0.4,
// 0.6, 0.5). The other three are read afresh each time, so a change made to them elsewhere is
// kept.
TweenPtr TweenColorAlpha(platform::Material* target, float to, MaterialKey property, float duration);
TweenPtr TweenFloat(platform::Material* target, float to, MaterialKey property, float duration);
// Writes the whole vector each time, so two of these running on one property overwrite each other.
TweenPtr TweenVector(platform::Material* target, platform::Vector4 to, MaterialKey property, float duration);
// `property` is the key of the texture whose offset moves, just as the short form passes the main
// texture's id. Both axes are written together.
TweenPtr TweenTextureOffset(platform::Material* target, platform::Vector2 to, MaterialKey property,
                            float duration);
TweenPtr TweenTextureScale(platform::Material* target, platform::Vector2 to, MaterialKey property,
                           float duration);

// The main colour and the main texture.
TweenPtr TweenColor(platform::Material* target, platform::Color to, float duration);
TweenPtr TweenColorNoAlpha(platform::Material* target, platform::Color to, float duration);
TweenPtr TweenColorAlpha(platform::Material* target, float to, float duration);
TweenPtr TweenTextureOffset(platform::Material* target, platform::Vector2 to, float duration);
TweenPtr TweenTextureScale(platform::Material* target, platform::Vector2 to, float duration);

}  // namespace Vandrel::TweenExtension
