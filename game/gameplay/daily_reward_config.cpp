/*
 * Binds the fields of a reward entry, and the two lists that hold such entries, to the text names
 * under which the type builder knows them; neither function touches reward values.
 */
#include "game/gameplay/daily_reward_config.h"

using namespace platform;

namespace game {

void DailyRewardData::Describe(TypeBuilder<DailyRewardData>& type) {
  type.Field("dailyRewardType", &DailyRewardData::dailyRewardType)
      .Field("icon", &DailyRewardData::icon)
      .Field("skinID", &DailyRewardData::skinID)
      .Field("value", &DailyRewardData::value);
}

void DailyRewardConfig::Describe(TypeBuilder<DailyRewardConfig>& type) {
  type.Field("dailyRewardData", &DailyRewardConfig::dailyRewardData)
      .Field("dailyRewardDataLoop", &DailyRewardConfig::dailyRewardDataLoop);
}

}  // namespace game
