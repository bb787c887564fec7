// The look-ups and draws of the settings assets.
#include <gmock/gmock.h>

#include <set>

#include "game/gameplay/config_controller.h"
#include "tests/game/game_test.h"

using namespace game;
using namespace platform;
using testing::ElementsAre;

namespace {

using Configs = test::GameTest;

// Every value that many draws give.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
  // A set drops repeats and keeps its values sorted, so the result can be compared with an
  // ascending list. With only two or three values to draw from, 200 draws make it very unlikely
  // that one is missed.
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(draw());
  return seen;
}

TEST_F(Configs, OnlyDefaultItemsStartUnlockedAndAGiftIsALockedOneThatIsSold) {
  ItemConfig config;
  for (const BuyType buyType :
       {BuyType::Default, BuyType::BuyCoin, BuyType::DailyReward, BuyType::WatchAds, BuyType::Event}) {
    // The item's number is 10 plus its buy type, so a number drawn below tells which kind of item
    // came out.
    config.itemData.push_back({{"", ItemType::WeaponSkin, 10 + static_cast<int>(buyType)}, buyType});
  }
  // The result is dereferenced unchecked, so this may only run while a gift is left; the empty
  // case further down compares the pointer itself.
  const auto gift = [&] { return config.GetGiftItemData()->NumberID; };
  config.Initialize();
  EXPECT_TRUE(Data::GetBool("UNLOCK_ITEM_WeaponSkin_10"));
  EXPECT_TRUE(Data::GetBool("EQUIP_ITEM_WeaponSkin_10"));
  EXPECT_THAT(Outcomes(gift), ElementsAre(11, 13));

  // Claiming 11 takes it out of the draw and equips it, without taking off 10.
  config.GetItemData("WeaponSkin_11")->ClaimItem();
  EXPECT_TRUE(Data::IsItemEquipped("WeaponSkin_10") && Data::IsItemEquipped("WeaponSkin_11"));
  EXPECT_THAT(Outcomes(gift), ElementsAre(13));

  // With nothing locked there is no gift to give. Unlocking in bulk equips nothing, unlike a
  // claim.
  config.UnlockAllSkins();
  EXPECT_EQ(config.GetGiftItemData(), nullptr);
  EXPECT_FALSE(Data::IsItemEquipped("WeaponSkin_13"));
}

TEST_F(Configs, CountriesAreFoundInAnyCaseAndSoundsOnlyInTheirOwn) {
  const CountryConfig& countries = *ConfigController::CountryConfig;
  EXPECT_EQ(Deref(countries.GetDataByCode("fr")).Name, "France");
  // An unknown code falls back to the United States, while an unknown name gives null.
  EXPECT_EQ(Deref(countries.GetDataByCode("??")).Code, "US");
  EXPECT_EQ(Deref(countries.GetCountryDataByName("fRANCE")).Code, "FR");
  // The first letter lies outside ASCII, so matching has to work for more than plain Latin
  // letters.
  EXPECT_EQ(Deref(countries.GetCountryDataByName("åland islands")).Code, "AX");
  EXPECT_EQ(countries.GetCountryDataByName("Atlantis"), nullptr);
  EXPECT_NE(ConfigController::Sound->GetSoundDataByType("pin_select"), nullptr);
  EXPECT_EQ(ConfigController::Sound->GetSoundDataByType("Pin_Select"), nullptr);
}

TEST_F(Configs, TheRandomLoopDrawsUpToTheLastLevelAndGoesInOrderBeyondIt) {
  GameConfig config;
  config.levelLoopType = LevelLoopType::RandomLoop;
  config.startLoopLevel = 2;
  config.maxLevel = 5;
  // The upper bound is left out of the draw: level 5 gives 2, 3 or 4. Level 9 is past the end and
  // follows the ordered loop over 2 to 5, where 6 gives 2, 7 gives 3, 8 gives 4 and 9 gives 5.
  EXPECT_THAT(Outcomes([&] { return LevelController::TemplateNumber(5, config); }), ElementsAre(2, 3, 4));
  EXPECT_THAT(Outcomes([&] { return LevelController::TemplateNumber(9, config); }), ElementsAre(5));
}

}  // namespace
