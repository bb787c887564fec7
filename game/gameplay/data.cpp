/*
 * Reads and writes the game's saved values through the settings store under keys from Constant,
 * with flags as 0 or 1 and dates as text. Nothing read is kept here, so a getter gives what the
 * store holds at that moment, or a default. The setters for testing, level, coins and the three
 * switches also tell Observer. Item flags carry the item's identity in their key, and the unlock
 * pair takes it from IdItemUnlocked, which has to be set before the call.
 */
#include "game/gameplay/data.h"

#include <algorithm>
#include <optional>

#include "game/gameplay/constant.h"
#include "game/gameplay/observer.h"
#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/storage/settings_store.h"

using namespace platform;

namespace game::Data {
namespace {

// Joins with one underscore, so the identity PlayerSkin_3 ends the key as _PlayerSkin_3. Changing
// this form would leave flags already saved under the old keys unread.
std::string ItemKey(std::string prefix, std::string_view identity) {
  return prefix.append("_").append(identity);
}

// A date that does not parse comes back as nullopt, which leaves the default to the caller: a day
// ago for the last claim, now for the start.
std::optional<DateTime> GetDate(std::string_view key) { return DateTime::TryParse(Settings::GetString(key)); }

std::optional<std::string> GetOptionalText(std::string_view key) {
  if (!Settings::HasKey(key)) return std::nullopt;
  return Settings::GetString(key);
}

// The date is an argument so that a default taken from the clock is read before the clock is read here.
int DaysSince(DateTime date) { return (DateTime::Now() - date).Days(); }

}  // namespace

int GetInt(std::string_view key, int defaultValue) { return Settings::GetInt(key, defaultValue); }
void SetInt(std::string_view id, int value) { Settings::SetInt(id, value); }
// Counts a stored number above 0 as true, while IsFirstOpenGame, IsTesting and
// IsStartLoopingDailyReward compare with 1: a stored 2 is true here and false there. SetBool
// writes 0 or 1, on which both agree.
bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) > 0; }
void SetBool(std::string_view id, bool value) { SetInt(id, value); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Settings::GetString(key, defaultValue);
}
void SetString(std::string_view id, std::string_view value) { Settings::SetString(id, value); }

bool IsFirstOpenGame() { return GetInt(Constant::IsFirstOpenGame, 0) == 1; }
void SetIsFirstOpenGame(bool value) { SetBool(Constant::IsFirstOpenGame, value); }

bool IsTesting() { return GetInt(Constant::IsTesting, 0) == 1; }
void SetIsTesting(bool value) {
  SetBool(Constant::IsTesting, value);
  Observer::DebugChanged();
}

// A missing key gives 1 without a warning. A stored -3 also gives 1, with a warning, and stays in
// the store until something writes the key again.
int CurrentLevel() {
  const int level = GetInt(Constant::IndexLevelCurrent, 1);
  if (level >= 1) return level;
  Settings::WarnOnce(Constant::IndexLevelCurrent,
                     Format("The setting {0} holds {1}, below the first level; level 1 is played instead",
                            Constant::IndexLevelCurrent, level));
  return 1;
}
void SetCurrentLevel(int value) {
  SetInt(Constant::IndexLevelCurrent, std::max(value, 1));
  Observer::CurrentLevelChanged();
}

int CurrencyTotal() { return GetInt(Constant::CurrencyTotal, 0); }
// The change is worked out before the write, since CurrencyTotal reads the store and would
// afterwards give the new total. The subtraction is done in 64 bits, where two ints cannot
// overflow, and then saturated back to int. Going from 100 coins to 130 reports 30.
void SetCurrencyTotal(int value) {
  Observer::MoneyChanged(SaturatingCast(std::int64_t{value} - CurrencyTotal()));
  SetInt(Constant::CurrencyTotal, std::max(value, 0));
}

// The largest reward a win screen shows: the richest level's (the shipped levels pay 10 to 50) times the best
// area under its arrow (5).
constexpr int kLargestWinReward = 250;

int UnpaidLevelReward() {
  const int owed = GetInt(Constant::UnpaidLevelReward, 0);
  return owed >= 0 && owed <= kLargestWinReward ? owed : 0;
}
void SetUnpaidLevelReward(int value) { SetInt(Constant::UnpaidLevelReward, value); }

void PayUnpaidLevelReward() {
  // Read as it is stored, so that a value of another kind is cleared too, and the warning names it.
  if (!Settings::HasKey(Constant::UnpaidLevelReward)) return;
  // A value that is no int gives nullopt. That is unequal to 0, so it passes the next test, ends
  // as an owed 0 and is warned of and cleared like -5 or 300. A stored 0 means no debt and returns
  // without a write.
  const std::optional<int> stored = Settings::FindInt(Constant::UnpaidLevelReward);
  if (stored == 0) return;
  const int owed = stored && *stored > 0 && *stored <= kLargestWinReward ? *stored : 0;
  if (owed == 0) {
    Settings::WarnOnce(Constant::UnpaidLevelReward,
                       Format("The setting {0} holds {1}, which no win pays; it is cleared unpaid",
                              Constant::UnpaidLevelReward, Settings::Shown(Constant::UnpaidLevelReward)));
  }
  // Lives to the end of the function, so the added coins and the cleared debt are saved together;
  // with separate writes, a stop between them would leave the coins paid and the debt standing.
  // With 100 coins and 50 owed, the store goes to 150 and 0.
  const Settings::Batch together;
  if (owed > 0) SetCurrencyTotal(SaturatingAdd(CurrencyTotal(), owed));
  SetUnpaidLevelReward(0);
}

int LevelMoves() { return GetInt(Constant::Moves, 0); }
void SetLevelMoves(int value) { SetInt(Constant::Moves, value); }

int ProgressAmount() { return GetInt(Constant::ProgressAmount, 0); }
void SetProgressAmount(int value) { SetInt(Constant::ProgressAmount, value); }

bool IsItemUnlocked() { return GetBool(ItemKey(Constant::UnlockItem, IdItemUnlocked), false); }
void SetIsItemUnlocked(bool value) { SetBool(ItemKey(Constant::UnlockItem, IdItemUnlocked), value); }

bool IsItemEquipped(std::string_view itemIdentity) {
  return GetBool(ItemKey(Constant::EquipItem, itemIdentity), false);
}
void SetItemEquipped(std::string_view itemIdentity, bool isEquipped) {
  SetBool(ItemKey(Constant::EquipItem, itemIdentity), isEquipped);
}

bool BgSoundState() { return GetBool(Constant::BackgroundSoundState, true); }
void SetBgSoundState(bool value) {
  SetBool(Constant::BackgroundSoundState, value);
  Observer::MusicChanged();
}

bool FxSoundState() { return GetBool(Constant::FXSoundState, true); }
void SetFxSoundState(bool value) {
  SetBool(Constant::FXSoundState, value);
  Observer::SoundChanged();
}

bool VibrateState() { return GetBool(Constant::VibrateState, true); }
void SetVibrateState(bool value) {
  SetBool(Constant::VibrateState, value);
  Observer::VibrationChanged();
}

// Without a readable claim the date is a day back, so IsClaimedTodayDailyReward finds one whole
// day gone and answers false.
DateTime LastDailyRewardClaimed() {
  return GetDate(Constant::LastDailyRewardClaim).value_or(DateTime::Now().AddDays(-1));
}
void SetLastDailyRewardClaimed(DateTime value) {
  SetString(Constant::LastDailyRewardClaim, value.ToString());
}

DateTime DateTimeStart() { return GetDate(Constant::DateTimeStart).value_or(DateTime::Now()); }
void SetDateTimeStart(DateTime value) { SetString(Constant::DateTimeStart, value.ToString()); }

bool IsStartLoopingDailyReward() { return GetInt(Constant::IsStartLoopingDailyReward, 0) == 1; }
void SetIsStartLoopingDailyReward(bool value) { SetBool(Constant::IsStartLoopingDailyReward, value); }

int DailyRewardDayIndex() { return GetInt(Constant::DailyRewardDayIndex, 1); }
void SetDailyRewardDayIndex(int value) { SetInt(Constant::DailyRewardDayIndex, value); }

int TotalClaimDailyReward() { return GetInt(Constant::TotalClaimDailyReward, 0); }
void SetTotalClaimDailyReward(int value) { SetInt(Constant::TotalClaimDailyReward, value); }

// Counts elapsed time, not calendar dates: a claim made at 23:00 still counts at 01:00, two hours
// later.
bool IsClaimedTodayDailyReward() { return DaysSince(LastDailyRewardClaimed()) == 0; }
// The first 24 hours are day 1; 50 hours after the start, two whole days have gone and this gives
// 3. With no readable start date it gives 1.
int TotalPlayedDays() { return DaysSince(DateTimeStart()) + 1; }

std::optional<std::string> PlayfabLoginId() { return GetOptionalText(Constant::PlayfabLoginID); }
void SetPlayfabLoginId(std::string_view value) { SetString(Constant::PlayfabLoginID, value); }

std::optional<std::string> PlayerName() { return GetOptionalText(Constant::PlayerName); }
void SetPlayerName(std::string_view value) { SetString(Constant::PlayerName, value); }

std::optional<std::string> PlayerId() { return GetOptionalText(Constant::PlayerID); }
void SetPlayerId(std::string_view value) { SetString(Constant::PlayerID, value); }

std::optional<std::string> PlayerCountryCode() { return GetOptionalText(Constant::PlayerCountryCode); }
void SetPlayerCountryCode(std::string_view value) { SetString(Constant::PlayerCountryCode, value); }

int UseLevelABTesting() { return GetInt(Constant::UseLevelAbTesting, DEFAULT_USE_LEVEL_AB_TESTING); }
void SetUseLevelABTesting(int value) { SetInt(Constant::UseLevelAbTesting, value); }

int LevelTurnOnInterstitial() {
  return GetInt(Constant::LevelTurnONInterstitial, DEFAULT_LEVEL_TURN_ON_INTERSTITIAL);
}
void SetLevelTurnOnInterstitial(int value) { SetInt(Constant::LevelTurnONInterstitial, value); }

int CounterNumbBetweenTwoInterstitial() {
  return GetInt(Constant::CounterNumberBetweenTwoInterstitial,
                DEFAULT_COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL);
}
void SetCounterNumbBetweenTwoInterstitial(int value) {
  SetInt(Constant::CounterNumberBetweenTwoInterstitial, value);
}

int TimeWinBetweenTwoInterstitial() {
  return GetInt(Constant::SpaceTimeWinBetweenTwoInterstitial,
                DEFAULT_SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL);
}
void SetTimeWinBetweenTwoInterstitial(int value) {
  SetInt(Constant::SpaceTimeWinBetweenTwoInterstitial, value);
}

int UseShowInterstitialOnLoseGame() {
  return GetInt(Constant::ShowInterstitialONLoseGame, DEFAULT_SHOW_INTERSTITIAL_ON_LOSE_GAME);
}
void SetUseShowInterstitialOnLoseGame(int value) { SetInt(Constant::ShowInterstitialONLoseGame, value); }

int TimeLoseBetweenTwoInterstitial() {
  return GetInt(Constant::SpaceTimeLoseBetweenTwoInterstitial,
                DEFAULT_SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL);
}
void SetTimeLoseBetweenTwoInterstitial(int value) {
  SetInt(Constant::SpaceTimeLoseBetweenTwoInterstitial, value);
}

}  // namespace game::Data
