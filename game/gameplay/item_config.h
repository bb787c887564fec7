// Items and the saved flags that say which are unlocked and equipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace game {

enum class ItemType { PlayerSkin, WeaponSkin };
enum class BuyType { Default, BuyCoin, DailyReward, WatchAds, Event };

struct ItemIdentity {
  static void Describe(platform::TypeBuilder<ItemIdentity>& type);

  std::string Identity() const;  // "PlayerSkin_3"

  std::string Name;
  ItemType Type = ItemType::PlayerSkin;
  int NumberID = 0;
};

struct ItemData : ItemIdentity {
  static void Describe(platform::TypeBuilder<ItemData>& type);

  bool IsUnlocked() const;
  void SetIsUnlocked(bool value) const;
  void EquipItem() const;  // Leaves other items equipped.
  void ClaimItem() const;

  BuyType buyType = BuyType::Default;
  platform::Ref<platform::Sprite> shopIcon;
  int CoinValue = 0;
};

class ItemConfig : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<ItemConfig>& type);

  void Initialize() const { UnlockDefaultSkins(); }
  void UnlockDefaultSkins() const;
  void UnlockAllSkins() const;
  const ItemData* GetItemData(std::string_view itemIdentity) const;
  std::vector<const ItemData*> GetListItemDataByType(ItemType itemType) const;
  // A random locked item of those sold for coins or ads.
  const ItemData* GetGiftItemData() const;

  std::vector<ItemData> itemData;
};

}  // namespace game
