/*
 * Runs the registration of each module in a fixed order, once per process, behind a static flag.
 */
#include "platform/register.h"

#include <utility>

#include "platform/audio/mixer.h"
#include "platform/core/value_types.h"
#include "platform/kits/rope/register.h"
#include "platform/kits/touch/touch_manager.h"
#include "platform/kits/tween/tween.h"
#include "platform/physics/contacts.h"
#include "platform/render/rendering.h"
#include "platform/scene/register.h"
#include "platform/sdk/placeholder_ad.h"
#include "platform/timeline/signals.h"
#include "platform/ui/register.h"

namespace platform {

void RegisterPlatform() {
  static bool registered = false;
  // The flag is up before the first registration runs, so a call made from inside one of them
  // returns at once instead of starting over.
  if (std::exchange(registered, true)) return;

  RegisterValueTypes();
  RegisterScene();
  rope::RegisterRopes();
  tween::RegisterTween();
  RegisterRender();
  RegisterUi();
  RegisterAudio();
  RegisterSignals();
  sdk::RegisterSdk();
  RegisterColliders();
  touch::RegisterTouch();  // After the UI, which reads the fingers first.
}

}  // namespace platform
