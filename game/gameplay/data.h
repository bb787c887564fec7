// The game's saved settings: a typed view of the settings store, without a cache. Some writes tell Observer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace game::Data {

int GetInt(std::string_view key, int defaultValue);
void SetInt(std::string_view id, int value);
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view id, bool value);
std::string GetString(std::string_view key, std::string_view defaultValue);
void SetString(std::string_view id, std::string_view value);

// Progress. The level is at least 1 and the coin total at least 0. A stored level below 1 reads as 1, with a
// warning.
bool IsFirstOpenGame();
void SetIsFirstOpenGame(bool value);
bool IsTesting();
void SetIsTesting(bool value);
int CurrentLevel();
void SetCurrentLevel(int value);
int CurrencyTotal();
void SetCurrencyTotal(int value);
// The reward of a won level, owed from the moment its win is saved until it is collected. A stored value that
// is below 0 or above any win screen's reward is owed as 0.
int UnpaidLevelReward();
void SetUnpaidLevelReward(int value);
// Adds what is owed to the coins and clears it, both in one write. A stored value that no win pays, of any
// kind, is warned of as it is stored, and cleared.
void PayUnpaidLevelReward();
int LevelMoves();
void SetLevelMoves(int value);
int ProgressAmount();
void SetProgressAmount(int value);

// Items. IsItemUnlocked speaks of the item that IdItemUnlocked names.
inline std::string IdItemUnlocked;
bool IsItemUnlocked();
void SetIsItemUnlocked(bool value);
bool IsItemEquipped(std::string_view itemIdentity);
void SetItemEquipped(std::string_view itemIdentity, bool isEquipped = true);

// Switches.
bool BgSoundState();
void SetBgSoundState(bool value);
bool FxSoundState();
void SetFxSoundState(bool value);
bool VibrateState();
void SetVibrateState(bool value);

// The daily reward. Dates are kept in one fixed format; one that does not parse reads as its default.
platform::DateTime LastDailyRewardClaimed();
void SetLastDailyRewardClaimed(platform::DateTime value);
platform::DateTime DateTimeStart();
void SetDateTimeStart(platform::DateTime value);
bool IsStartLoopingDailyReward();
void SetIsStartLoopingDailyReward(bool value);
int DailyRewardDayIndex();
void SetDailyRewardDayIndex(int value);
int TotalClaimDailyReward();
void SetTotalClaimDailyReward(int value);
bool IsClaimedTodayDailyReward();  // Less than 24 hours lie between now and the last claim.
int TotalPlayedDays();

// The player.
std::optional<std::string> PlayfabLoginId();
void SetPlayfabLoginId(std::string_view value);
std::optional<std::string> PlayerName();
void SetPlayerName(std::string_view value);
std::optional<std::string> PlayerId();
void SetPlayerId(std::string_view value);
std::optional<std::string> PlayerCountryCode();
void SetPlayerCountryCode(std::string_view value);

// Level variant and interstitial pacing.
inline constexpr int DEFAULT_USE_LEVEL_AB_TESTING = 0;
inline constexpr int DEFAULT_LEVEL_TURN_ON_INTERSTITIAL = 5;
inline constexpr int DEFAULT_COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL = 2;
inline constexpr int DEFAULT_SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL = 30;
inline constexpr int DEFAULT_SHOW_INTERSTITIAL_ON_LOSE_GAME = 0;
inline constexpr int DEFAULT_SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL = 45;
int UseLevelABTesting();
void SetUseLevelABTesting(int value);
int LevelTurnOnInterstitial();
void SetLevelTurnOnInterstitial(int value);
int CounterNumbBetweenTwoInterstitial();
void SetCounterNumbBetweenTwoInterstitial(int value);
int TimeWinBetweenTwoInterstitial();
void SetTimeWinBetweenTwoInterstitial(int value);
int UseShowInterstitialOnLoseGame();
void SetUseShowInterstitialOnLoseGame(int value);
int TimeLoseBetweenTwoInterstitial();
void SetTimeLoseBetweenTwoInterstitial(int value);

}  // namespace game::Data
