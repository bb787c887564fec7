// Fixed names: keys of the settings store, scenes and tags.
#pragma once

namespace game {

namespace Constant {
// The text is the key; the C++ name can change freely. A value saved under one text isn't found
// under another, so editing a string cuts off what is already stored. Being inline, each constant
// is one array shared by all files that include it.
inline constexpr char IsFirstOpenGame[] = "IS_FIRST_OPEN_GAME";
inline constexpr char IsTesting[] = "IS_TESTING";
inline constexpr char DateTimeStart[] = "DATE_TIME_START";
inline constexpr char LastDailyRewardClaim[] = "LAST_DAILY_REWARD_CLAIM";
inline constexpr char IsStartLoopingDailyReward[] = "IS_START_LOOPING_DAILY_REWARD";
inline constexpr char DailyRewardDayIndex[] = "DAILY_REWARD_DAY_INDEX";
inline constexpr char TotalClaimDailyReward[] = "TOTAL_CLAIM_DAILY_REWARD";
inline constexpr char BackgroundSoundState[] = "BACKGROUND_SOUND_STATE";
inline constexpr char FXSoundState[] = "FX_SOUND_STATE";
inline constexpr char VibrateState[] = "VIBRATE_STATE";
inline constexpr char PlayfabLoginID[] = "PLAYFAB_LOGIN_ID";
inline constexpr char PlayerID[] = "PLAYER_ID";
inline constexpr char PlayerName[] = "PLAYER_NAME";
inline constexpr char PlayerCountryCode[] = "PLAYER_COUNTRY_CODE";
inline constexpr char UseLevelAbTesting[] = "USE_LEVEL_AB_TESTING";
inline constexpr char LevelTurnONInterstitial[] = "LEVEL_TURN_ON_INTERSTITIAL";
inline constexpr char CounterNumberBetweenTwoInterstitial[] = "COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL";
// Differs from the key for losing by a single word, so take care not to swap the two.
inline constexpr char SpaceTimeWinBetweenTwoInterstitial[] = "SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL";
inline constexpr char ShowInterstitialONLoseGame[] = "SHOW_INTERSTITIAL_ON_LOSE_GAME";
inline constexpr char SpaceTimeLoseBetweenTwoInterstitial[] = "SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL";
inline constexpr char CurrencyTotal[] = "CURRENCY_TOTAL";
inline constexpr char IndexLevelCurrent[] = "INDEX_LEVEL_CURRENT";
inline constexpr char UnpaidLevelReward[] = "UNPAID_LEVEL_REWARD";
inline constexpr char ProgressAmount[] = "PROGRESS_AMOUNT";
inline constexpr char UnlockItem[] = "UNLOCK_ITEM";
inline constexpr char EquipItem[] = "EQUIP_ITEM";
inline constexpr char Moves[] = "Moves";
inline constexpr char LoadingScene[] = "LoadingScene";
// The text has a capital P that the C++ name lacks, so one can't be derived from the other.
inline constexpr char GameplayScene[] = "GamePlayScene";
inline constexpr char Point[] = "Point";
// The same text as Tags::TAG_SLOT, but a separate constant: changing one leaves the other as it
// was.
inline constexpr char Slot[] = "Slot";
// Likewise the same text as Tags::TAG_ROPE.
inline constexpr char Rope[] = "Rope";
}  // namespace Constant

namespace Tags {
// These are char arrays, so == between two of them, or with another C string, compares addresses.
// Compare the text through std::string_view or a string class instead.
inline constexpr char TAG_PIN[] = "Pin";
inline constexpr char TAG_ROPE[] = "Rope";
inline constexpr char TAG_BOLT[] = "Bolt";
inline constexpr char TAG_SLOT[] = "Slot";
inline constexpr char TAG_BOUNDARY[] = "Boundary";
}  // namespace Tags

}  // namespace game
