/*
 * Reads and writes install facts through the settings store: launch date, milestone flags and
 * counts of watched ads. Nothing is cached here, so each getter goes to the store and each setter
 * writes to it at once.
 */
#include "game/services/user_info.h"

#include "framework/runtime/storage.h"
#include "platform/core/numeric.h"

namespace game {

using namespace platform;
namespace Storage = Vandrel::Storage;

namespace UserInfo {

int WatchedInterstitialCount() { return Storage::GetInt(WatchedInterstitialCountPrefKey); }
void SetWatchedInterstitialCount(int count) { Storage::SetInt(WatchedInterstitialCountPrefKey, count); }
int WatchedRewardedCount() { return Storage::GetInt(WatchedRewardedCountPrefKey); }
void SetWatchedRewardedCount(int count) { Storage::SetInt(WatchedRewardedCountPrefKey, count); }

void SetGameLaunched(bool) {
  // An existing stamp is left alone, so later launches do not move the first date.
  if (!Storage::HasKey(FirstLaunchDatePrefKey)) SaveTime(FirstLaunchDatePrefKey, DateTime::Now());
}

int DaysSinceFirstLaunch() {
  const DateTime now = DateTime::Now();
  // The same `now` serves as the fallback, so a missing or unreadable date gives now - now, which
  // is 0 days.
  return (now - LoadTime(FirstLaunchDatePrefKey, now)).Days();
}

bool Day3EventLogged() { return LoadBool(Day3EventLoggedPrefsKey); }
void SetDay3EventLogged(bool logged) { SaveBool(Day3EventLoggedPrefsKey, logged); }
bool Day7EventLogged() { return LoadBool(Day7EventLoggedPrefsKey); }
void SetDay7EventLogged(bool logged) { SaveBool(Day7EventLoggedPrefsKey, logged); }

void SaveTime(std::string_view key, DateTime time) { Storage::SetTime(key, time); }

DateTime LoadTime(std::string_view key, DateTime defaultValue) {
  try {
    return Storage::GetTime(key, defaultValue);
  } catch (const Exception&) {
    return defaultValue;
  }
}

void SaveBool(std::string_view key, bool value) { Storage::SetBool(key, value); }
bool LoadBool(std::string_view key, bool) { return Storage::GetBool(key); }

}  // namespace UserInfo

void UserInfoManager::OnRewardedVideoShown(const std::string&, bool result) {
  // Only a finished video counts. The sum stops at the largest int instead of overflowing to a
  // negative count.
  if (result) UserInfo::SetWatchedRewardedCount(SaturatingAdd(UserInfo::WatchedRewardedCount(), 1));
}

}  // namespace game
