// The tool kit's own entries in the settings store.
#pragma once

#include "platform/storage/settings_store.h"

namespace Quenbrask::Tools::GlobalPrefs {

// Saved values are found by the exact text of these keys, so a changed spelling no longer reaches
// what was stored under the old one.
inline constexpr char Currency[] = "Currency";
inline constexpr char Level[] = "CurrenctLevel";
inline constexpr char RewardDay[] = "DailyRewardDay";
inline constexpr char Tutorial[] = "TutorialComplete";
inline constexpr char Repeat[] = "RepeatLevels";

inline int CurrentAmount() { return platform::Settings::GetInt(Currency); }
// Replaces the stored amount and does not add to it, so a caller that pays out must read
// CurrentAmount first.
inline void SetCurrentAmount(int value) { platform::Settings::SetInt(Currency, value); }
// Reads 1 until a day has been stored. The other getters pass no default of their own.
inline int DailyRewardDay() { return platform::Settings::GetInt(RewardDay, 1); }
inline void SetDailyRewardDay(int value) { platform::Settings::SetInt(RewardDay, value); }
inline int TutorialComplete() { return platform::Settings::GetInt(Tutorial); }
inline void SetTutorialComplete(int value) { platform::Settings::SetInt(Tutorial, value); }
inline int RepeatLevels() { return platform::Settings::GetInt(Repeat); }
inline void SetRepeatLevels(int value) { platform::Settings::SetInt(Repeat, value); }

}  // namespace Quenbrask::Tools::GlobalPrefs
