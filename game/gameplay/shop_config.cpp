/*
 * Describes the shop's data to the type registry, from single items up to the whole asset, and can
 * lock the items again.
 */
#include "game/gameplay/shop_config.h"

using namespace platform;

namespace game {

void BaseShopItem::Describe(TypeBuilder<BaseShopItem>& type) {
  type.Field("prefKey", &BaseShopItem::prefKey)
      .Field("isUnlocked", &BaseShopItem::isUnlocked)
      .Field("shopItemType", &BaseShopItem::shopItemType)
      .Field("price", &BaseShopItem::price);
}

void RopeShopData::Describe(TypeBuilder<RopeShopData>& type) {
  // Naming the base brings in the price, key and unlock fields shared by all items; PinShopData
  // does the same.
  type.Base<BaseShopItem>().Field("spIcon", &RopeShopData::spIcon).Field("matRopes", &RopeShopData::matRopes);
}

void PinShopData::Describe(TypeBuilder<PinShopData>& type) {
  type.Base<BaseShopItem>()
      .Field("spIcon", &PinShopData::spIcon)
      .Field("matIndex", &PinShopData::matIndex)
      .Field("matPins", &PinShopData::matPins);
}

void RopeData::Describe(TypeBuilder<RopeData>& type) { type.Field("ropesList", &RopeData::ropesList); }

void PinData::Describe(TypeBuilder<PinData>& type) { type.Field("pinsList", &PinData::pinsList); }

void ShopConfig::Describe(TypeBuilder<ShopConfig>& type) {
  type.Field("ropeData", &ShopConfig::ropeData).Field("pinData", &ShopConfig::pinData);
}

void ShopConfig::ResetPurchase() {
  // Starts at 1, so with three looks entries 1 and 2 are locked, and a list of one or none is
  // untouched. The first entry keeps whatever flag it has; it is not set to unlocked.
  for (std::size_t i = 1; i < ropeData.ropesList.size(); ++i) ropeData.ropesList[i].isUnlocked = false;
  for (std::size_t i = 1; i < pinData.pinsList.size(); ++i) pinData.pinsList[i].isUnlocked = false;
}

}  // namespace game
