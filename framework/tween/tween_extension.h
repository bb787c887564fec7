// Every tween builder. TweenX(target, to, duration) gives an unplayed tween that carries the property X from
// the value it has at the start to `to`. Once the target is missing or destroyed, the tween touches nothing
// and ends its run. A name ending in X, Y or Z drives that axis alone; Alpha drives a colour's alpha alone,
// and NoAlpha all but its alpha.
#pragma once

#include "framework/tween/material_tweens.h"
#include "framework/tween/rect_transform_tweens.h"
#include "framework/tween/render_tweens.h"
#include "framework/tween/sound_tweens.h"
#include "framework/tween/transform_tweens.h"
#include "framework/tween/tween_synchronizer.h"
#include "framework/tween/ui_tweens.h"

namespace Vandrel::TweenExtension {

using TweenSynchronizer::SyncAgain;
using TweenSynchronizer::SyncWithPrimary;

inline TweenPtr Unsync(const TweenPtr& tween, const std::string& key = {}) {
  return TweenSynchronizer::Unregister(tween, key);
}
inline TweenPtr UnsyncAll(const TweenPtr& tween, const std::string& key = {}) {
  return TweenSynchronizer::UnregisterAll(tween, key);
}
inline void ClearAllSync() { TweenSynchronizer::Clear(); }

}  // namespace Vandrel::TweenExtension
