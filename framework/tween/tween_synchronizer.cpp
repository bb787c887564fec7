/*
 * Groups tweens under string keys in a table of the current world, and sends a joining tween to
 * the elapsed time of a playing member. Both ways of syncing register the tween first and then
 * look for that member; they differ in whether the jump waits for the next start. Members keep the
 * order they joined in, so the earliest one that plays leads.
 */
#include "framework/tween/tween_synchronizer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/math/compare.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/per_world.h"

namespace Vandrel::TweenSynchronizer {

using namespace platform;

namespace {

struct Store {
  std::map<std::string, std::vector<TweenPtr>> tweensDict;
};

auto& Keys() { return PerWorld<Store>().tweensDict; }

// The key is made from the duration's text, so durations that print alike share a group. A
// duration near 0 is warned about but still gets a key.
std::string GetDefaultSyncKey(const ITween& tween) {
  const float duration = tween.GetDuration();
  if (M::Approximately(duration, 0.0f)) Log::Warning("A Tween with a Duration of 0 was specified");
  return Format("duration_{0}", duration);
}

std::string KeyFor(const ITween& tween, const std::string& key) {
  return key.empty() ? GetDefaultSyncKey(tween) : key;
}

// Files the tween, and gives the first other member of its key that plays.
TweenPtr RegisterAndFindPrimary(const TweenPtr& tween, const std::string& key) {
  if (!tween) throw ArgumentNullError(key.empty() ? "key" : "tween");
  auto& members = Keys()[KeyFor(*tween, key)];
  // Joining the same key twice leaves one entry.
  if (std::ranges::find(members, tween) == members.end()) members.push_back(tween);
  const auto primary = std::ranges::find_if(
      members, [&](const TweenPtr& member) { return member != tween && member->IsPlaying(); });
  return primary == members.end() ? nullptr : *primary;
}

}  // namespace

// With no playing member the tween is only registered, and its late-start callback stays as it
// was. The callback refers to its own tween by reference, since a shared pointer there would make
// the tween keep itself alive.
TweenPtr SyncWithPrimary(const TweenPtr& tween, const std::string& key) {
  const TweenPtr primary = RegisterAndFindPrimary(tween, key);
  if (!primary) return tween;

  // Weak, or two tweens that follow each other would never be freed. A primary that is gone has ended.
  return tween->OnStartLate(
      [&follower = *tween, weak = std::weak_ptr(primary), end = primary->GetDuration()] {
        follower.OnStartLate(nullptr);
        const TweenPtr followed = weak.lock();
        // With a primary 0.8 into a run of 2, the follower goes to 0.8; if the primary has been
        // freed, it goes to 2.
        follower.Goto(followed ? followed->GetElapsed() : end);
      });
}

void SyncAgain(const TweenPtr& tween, const std::string& key) {
  if (const TweenPtr primary = RegisterAndFindPrimary(tween, key)) tween->Goto(primary->GetElapsed());
}

// A playing tween leaves just the given key, or its duration's key when none is given. The lookup
// uses find so that an unknown key adds no entry.
TweenPtr Unregister(const TweenPtr& tween, const std::string& key) {
  if (!tween) return nullptr;
  if (!tween->IsPlaying()) {
    for (auto& [name, members] : Keys()) std::erase(members, tween);
  } else if (const auto entry = Keys().find(KeyFor(*tween, key)); entry != Keys().end()) {
    std::erase(entry->second, tween);
  }
  std::erase_if(Keys(), [](const auto& entry) { return entry.second.empty(); });
  return tween;
}

// The tween serves to work out the key and need not be a member itself.
TweenPtr UnregisterAll(const TweenPtr& tween, const std::string& key) {
  if (tween) Keys().erase(KeyFor(*tween, key));
  return tween;
}

void Clear() { Keys().clear(); }

}  // namespace Vandrel::TweenSynchronizer
