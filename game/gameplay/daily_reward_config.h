// The rewards of the daily calendar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace game {

enum class DailyRewardType { Currency, Skin };

// The fields are public and the setters check nothing, so a negative value is stored as given. A
// fresh entry is of type Currency with value 0.
struct DailyRewardData {
  static void Describe(platform::TypeBuilder<DailyRewardData>& type);

  // The method has the same name as the enum, which hides the type inside this struct. That is why
  // the type is written with game:: in front; without it the name would mean the method.
  game::DailyRewardType DailyRewardType() const { return dailyRewardType; }
  void SetDailyRewardType(game::DailyRewardType to) { dailyRewardType = to; }
  platform::Ref<platform::Sprite> Icon() const { return icon; }
  void SetIcon(platform::Ref<platform::Sprite> to) { icon = to; }
  const std::string& SkinID() const { return skinID; }
  void SetSkinID(std::string to) { skinID = std::move(to); }
  int Value() const { return value; }
  void SetValue(int to) { value = to; }

  game::DailyRewardType dailyRewardType = game::DailyRewardType::Currency;
  platform::Ref<platform::Sprite> icon;
  std::string skinID;
  int value = 0;  // Coins.
};

class DailyRewardConfig : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<DailyRewardConfig>& type);

  // Returns a reference to the config's own list, so a caller has to copy what it needs beyond the
  // config's life or past the next SetDailyRewardData.
  const std::vector<game::DailyRewardData>& DailyRewardData() const { return dailyRewardData; }
  void SetDailyRewardData(std::vector<game::DailyRewardData> to) { dailyRewardData = std::move(to); }
  const std::vector<game::DailyRewardData>& DailyRewardDataLoop() const { return dailyRewardDataLoop; }
  void SetDailyRewardDataLoop(std::vector<game::DailyRewardData> to) { dailyRewardDataLoop = std::move(to); }

  std::vector<game::DailyRewardData> dailyRewardData;      // The first cycle of days.
  std::vector<game::DailyRewardData> dailyRewardDataLoop;  // Every later one.
};

}  // namespace game
