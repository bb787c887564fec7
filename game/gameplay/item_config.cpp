/*
 * Finds items and changes their unlocked and equipped flags, which live in the saved settings and
 * not in the items, so the methods that set them are const. Identity makes the key; the unlock
 * methods hand it over through the shared Data::IdItemUnlocked, while equipping passes it as an
 * argument.
 */
#include "game/gameplay/item_config.h"

#include <algorithm>

#include "game/gameplay/data.h"
#include "platform/core/format.h"
#include "platform/core/value_text.h"
#include "platform/math/random.h"

using namespace platform;

namespace game {

void ItemIdentity::Describe(TypeBuilder<ItemIdentity>& type) {
  type.Field("Name", &ItemIdentity::Name)
      .Field("Type", &ItemIdentity::Type)
      .Field("NumberID", &ItemIdentity::NumberID);
}

void ItemData::Describe(TypeBuilder<ItemData>& type) {
  type.Base<ItemIdentity>()
      .Field("buyType", &ItemData::buyType)
      .Field("shopIcon", &ItemData::shopIcon)
      .Field("CoinValue", &ItemData::CoinValue);
}

void ItemConfig::Describe(TypeBuilder<ItemConfig>& type) { type.Field("itemData", &ItemConfig::itemData); }

// Two entries with the same Type and NumberID share their saved flags, and changing either value
// in the asset leaves the old flags behind. Name plays no part.
std::string ItemIdentity::Identity() const { return Format("{0}_{1}", ValueText(Value(Type)), NumberID); }

bool ItemData::IsUnlocked() const {
  Data::IdItemUnlocked = Identity();
  return Data::IsItemUnlocked();
}

void ItemData::SetIsUnlocked(bool value) const {
  Data::IdItemUnlocked = Identity();
  Data::SetIsItemUnlocked(value);
}

void ItemData::EquipItem() const { Data::SetItemEquipped(Identity(), true); }

void ItemData::ClaimItem() const {
  SetIsUnlocked(true);
  EquipItem();
}

void ItemConfig::UnlockDefaultSkins() const {
  for (const ItemData& item : itemData) {
    if (item.buyType == BuyType::Default) item.ClaimItem();
  }
}

void ItemConfig::UnlockAllSkins() const {
  for (const ItemData& item : itemData) item.SetIsUnlocked(true);
}

// Builds an identity string for one item after another until one matches. The pointer refers into
// itemData, so it must not be kept across a change to that list.
const ItemData* ItemConfig::GetItemData(std::string_view itemIdentity) const {
  const auto found = std::ranges::find(itemData, itemIdentity, &ItemData::Identity);
  return found == itemData.end() ? nullptr : &*found;
}

std::vector<const ItemData*> ItemConfig::GetListItemDataByType(ItemType itemType) const {
  std::vector<const ItemData*> items;
  for (const ItemData& item : itemData) {
    if (item.Type == itemType) items.push_back(&item);
  }
  return items;
}

// The lock checks leave Data::IdItemUnlocked at the last coin or ad item. When no candidate is
// left, the result is nullptr, which callers have to expect.
const ItemData* ItemConfig::GetGiftItemData() const {
  std::vector<const ItemData*> gifts;
  for (const ItemData& item : itemData) {
    const bool sold = item.buyType == BuyType::BuyCoin || item.buyType == BuyType::WatchAds;
    if (sold && !item.IsUnlocked()) gifts.push_back(&item);
  }
  return gifts.empty() ? nullptr : gifts[Random::Range(0, static_cast<int>(gifts.size()))];
}

}  // namespace game
