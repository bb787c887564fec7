/*
 * Ties a sound emitter's volume and pitch fields to the shared Build template, which makes the
 * tween from the target, end value and duration.
 */
#include "framework/tween/sound_tweens.h"

#include "framework/tween/property.h"
#include "platform/audio/sound_emitter.h"

namespace Vandrel::TweenExtension {

using namespace platform;
using namespace detail;

TweenPtr TweenVolume(SoundEmitter* target, float to, float duration) {
  return Build<Field<&SoundEmitter::volume>>(target, to, duration);
}
TweenPtr TweenPitch(SoundEmitter* target, float to, float duration) {
  return Build<Field<&SoundEmitter::pitch>>(target, to, duration);
}

}  // namespace Vandrel::TweenExtension
