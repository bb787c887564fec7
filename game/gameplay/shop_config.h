// The looks of ropes and pins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace game {

// The order is part of the data: RopeSkin uses the value as an index into matRopes and matPins.
// Moving or inserting a colour shifts which material each later one gets.
enum class RopeColor { Red, Green, Blue, Yellow, Cyan, Pink, Purple, Orange };
enum class ShopItemType { Currency, RewardAd };

struct BaseShopItem {
  static void Describe(platform::TypeBuilder<BaseShopItem>& type);

  std::string prefKey;
  bool isUnlocked = false;
  ShopItemType shopItemType = ShopItemType::Currency;
  int price = 0;
};

struct RopeShopData : BaseShopItem {
  static void Describe(platform::TypeBuilder<RopeShopData>& type);

  platform::Ref<platform::Sprite> spIcon;
  // Needs an entry up to the highest colour in use; Orange reads index 7.
  std::vector<platform::Ref<platform::Material>> matRopes;  // By RopeColor.
};

struct PinShopData : BaseShopItem {
  static void Describe(platform::TypeBuilder<PinShopData>& type);

  platform::Ref<platform::Sprite> spIcon;
  int matIndex = 0;
  std::vector<platform::Ref<platform::Material>> matPins;  // By RopeColor.
};

struct RopeData {
  static void Describe(platform::TypeBuilder<RopeData>& type);

  // Must not be empty, since RopeSkin reads entry 0 for every rope; the same holds for pinsList.
  std::vector<RopeShopData> ropesList;
};

struct PinData {
  static void Describe(platform::TypeBuilder<PinData>& type);

  std::vector<PinShopData> pinsList;
};

// RopeSkin loads this asset by the path "Configs/ShopConfig", so moving or renaming it means
// changing that string too.
class ShopConfig : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<ShopConfig>& type);

  // Locks every look but the first of each list.
  void ResetPurchase();

  RopeData ropeData;
  PinData pinData;
};

}  // namespace game
