// Keeps tweens in step: one that joins a key jumps to where another of that key has got to. Without a key,
// tweens are grouped by duration. A tween stays registered, and alive, until it is unregistered.
#pragma once

#include <string>

#include "framework/tween/itween.h"

namespace Vandrel::TweenSynchronizer {

// The jump happens at the tween's next start, in place of its late-start callback.
TweenPtr SyncWithPrimary(const TweenPtr& tween, const std::string& key = {});
// The jump happens now.
void SyncAgain(const TweenPtr& tween, const std::string& key = {});
// A tween that does not play leaves every key.
TweenPtr Unregister(const TweenPtr& tween, const std::string& key = {});
// Drops the key with all its tweens.
TweenPtr UnregisterAll(const TweenPtr& tween, const std::string& key = {});
void Clear();

}  // namespace Vandrel::TweenSynchronizer
