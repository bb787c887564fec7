/*
 * Binds the tuning fields to the text names under which the type builder knows them. The names
 * repeat the spelling of the members, so a renamed member needs a decision on whether its text
 * name may change too.
 */
#include "game/gameplay/game_config.h"

using namespace platform;

namespace game {

void GameConfig::Describe(TypeBuilder<GameConfig>& type) {
  type.Field("durationPopup", &GameConfig::durationPopup)
      .Field("watchAdsMoney", &GameConfig::watchAdsMoney)
      .Field("levelLoopType", &GameConfig::levelLoopType)
      .Field("maxLevel", &GameConfig::maxLevel)
      .Field("startLoopLevel", &GameConfig::startLoopLevel)
      .Field("pinLiftOffset", &GameConfig::pinLiftOffset)
      .Field("pinResetDur", &GameConfig::pinResetDur)
      .Field("slotLayerMask", &GameConfig::slotLayerMask)
      .Field("sphereCastRadius", &GameConfig::sphereCastRadius)
      .Field("highlghtScaleAmount", &GameConfig::highlghtScaleAmount)
      .Field("higlightScaleDur", &GameConfig::higlightScaleDur)
      .Field("camSlotData", &GameConfig::camSlotData);
}

// CamSlotData has its own description because camSlotData above is a list of these entries.
void GameConfig::CamSlotData::Describe(TypeBuilder<CamSlotData>& type) {
  type.Field("camDist", &CamSlotData::camDist).Field("camFov", &CamSlotData::camFov);
}

}  // namespace game
