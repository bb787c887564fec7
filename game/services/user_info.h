// A few facts about this install, kept in the settings store for analytics.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace game {

namespace UserInfo {

inline constexpr const char* FirstLaunchDatePrefKey = "FirstLaunchDatePrefKey";
inline constexpr const char* Day3EventLoggedPrefsKey = "Day3EventLoggedPrefsKey";
inline constexpr const char* Day7EventLoggedPrefsKey = "Day7EventLoggedPrefsKey";
inline constexpr const char* WatchedRewardedCountPrefKey = "WatchedRewardedCountPrefKey";
inline constexpr const char* WatchedInterstitialCountPrefKey = "WatchedInterstitialCountPrefKey";

int WatchedInterstitialCount();
void SetWatchedInterstitialCount(int count);
int WatchedRewardedCount();
void SetWatchedRewardedCount(int count);

// The first call, whatever its argument, stamps the first launch.
void SetGameLaunched(bool launched);
int DaysSinceFirstLaunch();

bool Day3EventLogged();
void SetDay3EventLogged(bool logged);
bool Day7EventLogged();
void SetDay7EventLogged(bool logged);

void SaveTime(std::string_view key, platform::DateTime time);
// `defaultValue` also stands for a time that cannot be read.
platform::DateTime LoadTime(std::string_view key, platform::DateTime defaultValue);
void SaveBool(std::string_view key, bool value);
// An absent key reads as false, whatever the default.
bool LoadBool(std::string_view key, bool defaultValue = false);

}  // namespace UserInfo

namespace UserInfoManager {

void OnRewardedVideoShown(const std::string& placement, bool result);

// Places for an attribution service's milestones. The game has no such service.
inline void Initialize() {}
inline void ContinueInitialize() {}
inline void LogRetentionEvent() {}
inline void LogD3RetainedEvent() {}
inline void LogD7RetainedEvent() {}
inline void LogWatchRewarded5Event() {}
inline void LogWatchRewarded10Event() {}
inline void LogWatchRewarded15Event() {}
inline void LogLevel5CompleteEvent() {}
inline void LogAdjustEvent(const std::string& /*eventId*/) {}

}  // namespace UserInfoManager

class MaxAbTestConfigsManager : public platform::Component {};

}  // namespace game
