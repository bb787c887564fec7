// Tween builders for sound emitters. See tween_extension.h for what all builders share.
#pragma once

#include "framework/tween/interpolators.h"
#include "framework/tween/itween.h"

namespace platform {
class SoundEmitter;
}  // namespace platform

namespace Vandrel::TweenExtension {

TweenPtr TweenVolume(platform::SoundEmitter* target, float to, float duration);
TweenPtr TweenPitch(platform::SoundEmitter* target, float to, float duration);

}  // namespace Vandrel::TweenExtension
