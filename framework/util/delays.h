// Doing things later, and routines that take a while.
#pragma once

#include "framework/math/common.h"
#include "framework/util/time_scale.h"
#include "platform/kits/timing/timer.h"
#include "platform/render/renderer.h"

namespace Vandrel::C {

// Never called when the owner is destroyed or its object deactivated first.
void Delay(platform::Component* behaviour, float delay, platform::Action<> action);
void DelayRealtime(platform::Component* behaviour, float delay, platform::Action<> action);

// A timer that ends when its owner is destroyed.
platform::Timer AttachTimer(platform::Component* behaviour, float duration, platform::Action<> onComplete,
                            platform::Action<float> onUpdate = {}, bool isLooped = false,
                            bool useRealTime = false);

// The caller starts these two.
// Lasts `delay` seconds of game time on one of the framework's channels.
platform::Task<> ExecuteDelay(float delay, ETimeScale timeScale = ETimeScale::Default);
// Shows each colour for `flickerSpeed` seconds in turn, in whole cycles, and ends on the initial one. Does
// nothing without a renderer or a colour property.
platform::Task<> Flicker(platform::Ref<platform::Renderer> renderer, Color initialColor, Color flickerColor,
                         float flickerSpeed, float flickerDuration);

}  // namespace Vandrel::C
